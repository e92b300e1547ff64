/*
 * Shows the page's on/off values as check boxes and brings the user's clicks back into them. The
 * table kItems ties each value to its group, name and option key, and each check box carries its
 * index in that table. Refresh builds the grid from the values and Save reads it back by that
 * index, so Save has to run before a Refresh or the clicks since the last one are lost. Reset
 * follows that order: save, count, ask, write defaults, refresh.
 */
#include <pelorn/options_dialog/OptsAdvancedPage.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <array>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptsAdvTextEditorDlg.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/ui/PngImage.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/settings/GlobalOption.h>

namespace {
// One check item of the grid: its group and name strings, the key it edits, the page value.
struct AdvancedItem {
  unsigned group;
  unsigned name;
  const char16_t* key;
  // A pointer to member, so that one loop can read or write whichever page value the row names.
  int COptsAdvancedPage::*value;
  bool keptByReset;  // Reset leaves it as it is
};

using P = COptsAdvancedPage;
// The order inside a group is the order shown. The size must grow with each new row: a spare row
// would be zeroed, with a null key and a group that kGroupOrder does not hold.
constexpr std::array<AdvancedItem, 29> kItems{{
    {63536, 63538, u"EnglishOnEsc", &P::EnglishOnEsc, false},
    {63536, 63553, u"SmartSelButton", &P::SmartSelButton, false},
    {63536, 63566, u"HilightWithScrollBuff", &P::HilightWithScrollBuff, false},
    {63536, 63567, u"TrueColorTerminal", &P::TrueColorTerminal, false},
    {63536, 63570, u"DisableCtrlWheel", &P::DisableCtrlWheel, false},
    {63536, 63571, u"PrintToEditor", &P::PrintToEditor, false},
    {63537, 63526, u"NewTabAsLocalShell", &P::NewTabAsLocalShell, false},
    {63537, 63527, u"MinimizeToSystemTray", &P::MinimizeToSystemTray, false},
    {63537, 63528, u"FullScreenSessionTab", &P::FullScreenSessionTab, false},
    {63537, 63529, u"FullScreenScrollBar", &P::FullScreenScrollBar, false},
    {63537, 63565, u"FullScreenTitleBar", &P::FullScreenTitleBar, false},
    {63537, 63530, u"CascadeCurrentSize", &P::CascadeCurrentSize, false},
    {63537, 63550, u"RunOnWindowsStartup", &P::RunOnWindowsStartup, false},
    {63537, 63551, u"MinToTrayOnStartup", &P::MinToTrayOnStartup, false},
    {63537, 63525, u"ShowProfileDlgAtStartUp", &P::ShowProfileDlgAtStartUp, false},
    {63537, 63552, u"EnableAltMenuKey", &P::EnableAltMenuKey, false},
    {63537, 63554, u"ShowReconnectName", &P::ShowReconnectName, false},
    {63535, 63540, u"MultiSession", &P::MultiSession, false},
    {63535, 63531, u"ConfirmCloseOnExit", &P::ConfirmCloseOnExit, false},
    {63535, 63532, u"ConfirmCloseOnSessionExit", &P::ConfirmCloseOnSessionExit, false},
    {63535, 63533, u"ExitToLocalShellOnClose", &P::ExitToLocalShellOnClose, false},
    {63535, 63534, u"ClearScrollBufferOnClose", &P::ClearScrollBufferOnClose, false},
    {63535, 63556, u"AutoSaveSession", &P::AutoSaveSession, false},
    {63535, 63557, u"SingleProcessMode", &P::SingleProcessMode, false},
    {63535, 63558, u"OpenSftpAsTab", &P::OpenSftpAsTab, false},
    {63535, 63559, u"ExitAllTabClose", &P::ExitAllTabClose, false},
    {63535, 63563, u"ExitLastTabClose", &P::ExitLastTabClose, false},
    {63535, 63543, u"TabDblClickDuplicateSshChannel", &P::TabDblClickDuplicateSshChannel, true},
    {63539, 63542, u"InstallationPython", &P::InstallationPython, false},
}};
// The order of the groups on the page. Each group used in kItems must be listed: Refresh takes the
// position found here as an array index (63535 gives 2), and an unlisted group would give 4, one
// past the end.
constexpr std::array<unsigned, 4> kGroupOrder{63536, 63537, 63535, 63539};

// Sends the wheel over the page to the grid.
class WheelToGrid : public QObject {
 public:
  WheelToGrid(QObject* parent, COptsAdvancedPage* page) : QObject(parent), m_page(page) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint at = wheel->globalPosition().toPoint();
    // Moves the focus to the grid; the scrolling comes from the copy sent below.
    m_page->OnMouseWheel(0, static_cast<short>(wheel->angleDelta().y()), POINT{at.x(), at.y()});
    auto* grid = qobject_cast<QAbstractScrollArea*>(m_page->m_wndPropList.GetSafeWidget());
    if (!grid) return false;
    // A wheel event carries its position relative to the widget that receives it, so the copy gets
    // the point mapped into the viewport, while the global position stays as it was.
    QWheelEvent copy(grid->viewport()->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                     wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                     wheel->inverted());
    QApplication::sendEvent(grid->viewport(), &copy);
    // The original ends here, since the grid has had its copy.
    return true;
  }

 private:
  COptsAdvancedPage* m_page;
};
}  // namespace

COptsAdvancedPage::COptsAdvancedPage() : CAdvPropertyPage(IDD_OPTS_ADVANCED) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"9";
  OnControl(IDC_ADV_RESET, BN_CLICKED, [this] { OnBnClickedButtonResetAdvopt(); });
  OnControl(IDC_ADV_TEXT_EDITOR, BN_CLICKED, [this] { OnBnClickedSetTextEditor(); });
}

COptsAdvancedPage::~COptsAdvancedPage() = default;

BOOL COptsAdvancedPage::OnInitDialog() {
  CAdvPropertyPage::OnInitDialog();
  // Without a grid the page still opens; DoDataExchange and OnMouseWheel test for its widget
  // before they use it.
  if (!m_wndPropList.CreateInPlaceOf(IDC_ADV_GRID_PLACEHOLDER, this, IDC_ADV_GRID)) return TRUE;
  m_wndPropList.SetValueColumnWidth(0);  // the boxes show no value
  // The grid takes the font of a button on the page, so that its text matches the other controls.
  if (QWidget* reset = GetDlgItemWidget(IDC_ADV_RESET)) {
    m_font = reset->font();
    m_wndPropList.SetFont(m_font);
  }
  Refresh();
  // The filter is a child of the page's widget and is deleted with it.
  if (QWidget* page = GetSafeWidget()) page->installEventFilter(new WheelToGrid(page, this));
  return TRUE;
}

void COptsAdvancedPage::Refresh() {
  m_wndPropList.RemoveAll();
  std::array<CPropertyGridProperty*, kGroupOrder.size()> groups{};
  for (size_t g = 0; g < kGroupOrder.size(); ++g)
    groups[g] = new CPropertyGridProperty(AfxLoadString(kGroupOrder[g]), static_cast<UINT_PTR>(g));
  for (size_t i = 0; i < kItems.size(); ++i) {
    const AdvancedItem& item = kItems[i];
    const size_t g = static_cast<size_t>(std::find(kGroupOrder.begin(), kGroupOrder.end(), item.group) - kGroupOrder.begin());
    // The index i is the box's data, by which Save finds the row of kItems again.
    groups[g]->AddSubItem(new CCheckBoxProp(AfxLoadString(item.name), this->*item.value, static_cast<UINT_PTR>(i)));
  }
  // Loaded at the first fill only; later calls reuse the images.
  if (!m_images.IsCreated()) ZrLoadPngImage(m_images, IDB_ADV_CHECK_IMAGES, GetAppScaleSize(16), 64);
  m_wndPropList.SetImageList(&m_images);
  for (CPropertyGridProperty* group : groups) m_wndPropList.AddProperty(group, FALSE);
  m_wndPropList.ExpandAll(TRUE);
  m_wndPropList.AdjustLayout();
  m_wndPropList.RedrawWindow();
}

std::vector<COptsAdvancedPage::GridItem> COptsAdvancedPage::GridItems() {
  std::vector<GridItem> items;
  // Walking the groups outside and the table inside gives the grid's order, although kItems need
  // not be sorted by group. The names are the strings Refresh loads, so SelectGridItem can find
  // them.
  for (unsigned group : kGroupOrder)
    for (const AdvancedItem& item : kItems)
      if (item.group == group) items.push_back({AfxLoadString(item.name), item.key});
  return items;
}

bool COptsAdvancedPage::SelectGridItem(const std::u16string& name) {
  // The search goes by the shown text, so two items of the same name could not be told apart.
  CPropertyGridProperty* item = m_wndPropList.FindItemByName(name);
  if (!item) return false;
  m_wndPropList.SetCurSel(item);
  return true;
}

void COptsAdvancedPage::Save() {
  for (int g = 0; g < m_wndPropList.GetPropertyCount(); ++g) {
    CPropertyGridProperty* group = m_wndPropList.GetProperty(g);
    for (int i = 0; group && i < group->GetSubItemsCount(); ++i) {
      const auto* box = dynamic_cast<const CCheckBoxProp*>(group->GetSubItem(i));
      // Anything that is not a check box, or whose data is no index into kItems, is passed over,
      // so a foreign item cannot write to a page value.
      if (!box || box->GetData() >= kItems.size()) continue;
      this->*kItems[box->GetData()].value = box->IsChecked() ? 1 : 0;
    }
  }
}

void COptsAdvancedPage::DoDataExchange(CDataExchange* pDX) {
  CAdvPropertyPage::DoDataExchange(pDX);
  // Only the saving direction reads the grid. A page whose grid was never made keeps the values it
  // was given.
  if (pDX->m_bSaveAndValidate && m_wndPropList.GetSafeWidget()) Save();
}

namespace {
// Whether putting the default of `key` into `value` turns it on or off.
bool ResetChanges(int value, const char16_t* key) {
  // Compares on with on, not the numbers: value 2 with default 1 counts as no change.
  return (value != 0) != (CGlobalOption::GetDefaultValue(key) != 0);
}
}  // namespace

int COptsAdvancedPage::CountChangedByReset() const {
  int changed = 0;
  for (const AdvancedItem& item : kItems) {
    if (!item.keptByReset && ResetChanges(this->*item.value, item.key)) ++changed;
  }
  // This value has no check box and so no row in kItems; it is counted here and reset on its own
  // below. Two changed boxes and this one make 3.
  if (ResetChanges(AskModifyFolderSession, u"AskModifyFolderSession")) ++changed;
  return changed;
}

void COptsAdvancedPage::OnBnClickedButtonResetAdvopt() {
  // Clicks so far count first, so the items that Reset keeps keep what the user chose.
  Save();
  // A whole page of choices goes at once: the user says so first, knowing how many.
  const int changed = CountChangedByReset();
  if (changed == 0) return;
  const std::u16string question = changed == 1 ? AfxLoadString(IDS_ADV_RESET_QUESTION_ONE)
                                               : csFmt(AfxLoadString(IDS_ADV_RESET_QUESTION), changed);
  // On a refusal the page values stay as Save has just read them, with no default written.
  if (!ConfirmDiscard(question, GetSafeHwnd())) return;
  for (const AdvancedItem& item : kItems) {
    if (!item.keptByReset) this->*item.value = CGlobalOption::GetDefaultValue(item.key);
  }
  AskModifyFolderSession = CGlobalOption::GetDefaultValue(u"AskModifyFolderSession");
  // The boxes must show the defaults now: with the old ticks left in the grid, the next Save would
  // write them back over the reset values.
  Refresh();
}

void COptsAdvancedPage::OnBnClickedSetTextEditor() {
  COptsAdvTextEditorDlg dialog(this);
  // The dialog edits copies, so leaving it by anything but OK changes nothing on the page.
  dialog.m_bUseNotepad = UseNotepad;
  dialog.m_strEditorPath = TextEditorPath;
  dialog.m_strEditorName = TextEditorName;
  dialog.m_strCmdOpts = TextEditorCmdOpts;
  if (dialog.DoModal() != IDOK) return;
  UseNotepad = dialog.m_bUseNotepad;
  TextEditorPath = dialog.m_strEditorPath;
  TextEditorName = dialog.m_strEditorName;
  TextEditorCmdOpts = dialog.m_strCmdOpts;
}

// Takes the focus only and ignores its arguments; WheelToGrid calls it before it forwards the
// event.
BOOL COptsAdvancedPage::OnMouseWheel(UINT, short, POINT) {
  if (!m_wndPropList.GetSafeWidget()) return FALSE;
  m_wndPropList.SetFocus();
  return TRUE;
}
