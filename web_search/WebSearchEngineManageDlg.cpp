/*
 * Lets the user edit the options file's search engines in a check-box list, where one checked row
 * marks the default. Opening the dialog reads the file into rows, writing a default list first if
 * none can be read; adding, editing, removing and moving then change only the rows in memory, and
 * OnOK saves them all at once. Each row's item data points to a CWebSearchEngine owned by
 * m_engines, so a row must go before its record does. The order of m_engines means nothing after a
 * move: reach a row's engine through RowEngine, not by index.
 */
#include <pelorn/web_search/WebSearchEngineManageDlg.h>

#include <algorithm>

#include <QTreeView>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/web_search/EngineColumns.h>
#include <pelorn/web_search/EngineListSection.h>
#include <pelorn/web_search/ListHoverSelect.h>
#include <pelorn/web_search/WebSearchDialogIds.h>
#include <pelorn/web_search/WebSearchEngineEditDlg.h>

namespace {
constexpr unsigned kNameUsedMessage = 65265;
constexpr unsigned kSaveFailedMessage = 758;
constexpr unsigned kRemoveOneQuestion = 759;      // "%s": the engine's name
constexpr unsigned kRemoveSeveralQuestion = 760;  // "%d": how many
constexpr int kNameColumn = 1;
constexpr int kQueryColumn = 2;

// Every column as wide as the wider of its header and its contents.
void FitColumns(CListCtrl& list) {
  QWidget* widget = list.GetSafeWidget();
  if (auto* view = widget ? widget->findChild<QTreeView*>() : nullptr)
    for (int i = 0; i < list.GetColumnCount(); ++i) view->resizeColumnToContents(i);
}
}  // namespace

// The path is copied here but the file is not touched until OnInitDialog, so a derived class can
// still point m_strConfigPath at another file in its own constructor.
CWebSearchEngineManageDlg::CWebSearchEngineManageDlg(CWnd* pParent)
    : CAdvDialog(IDD_WEB_SEARCH_ENGINE_MANAGE, pParent),
      m_strConfigPath(CGlobalOption::GetInstance().m_strPath) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"search-engines";
  OnControl(IDC_WSE_ADD, BN_CLICKED, [this] { OnAdd(); });
  OnControl(IDC_WSE_EDIT, BN_CLICKED, [this] { OnEdit(); });
  OnControl(IDC_WSE_REMOVE, BN_CLICKED, [this] { OnRemove(); });
  OnControl(IDC_WSE_MOVE_UP, BN_CLICKED, [this] { OnMove(-1); });
  OnControl(IDC_WSE_MOVE_DOWN, BN_CLICKED, [this] { OnMove(1); });
  OnControlNotify(IDC_WSE_LIST, LVN_ITEMCHANGED,
                  [this](NMHDR* hdr, LRESULT* result) { OnItemChanged(hdr, result); });
}

CWebSearchEngineManageDlg::~CWebSearchEngineManageDlg() = default;

void CWebSearchEngineManageDlg::DoDataExchange(CDataExchange* pDX) {
  CAdvDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WSE_LIST, m_list);
}

// The order matters: the base call runs the data exchange that attaches m_list, the columns must
// exist before LoadConfig fills their texts, and the buttons depend on the loaded rows.
BOOL CWebSearchEngineManageDlg::OnInitDialog() {
  CAdvDialog::OnInitDialog();
  SetUpColumns();
  LoadConfig();
  UpdateButtons();
  return TRUE;
}

void CWebSearchEngineManageDlg::SetUpColumns() {
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  // One engine is the default: its mark is read as a radio choice.
  m_list.ReadChecksAsOneChoice();
  // The default template makes the columns already; a host's own may not.
  pelorn::InsertEngineColumns(m_list);
  pelorn::ListHoverSelect::Attach(m_list);
}

// --- The list in the options file ------------------------------------------------------

int CWebSearchEngineManageDlg::LoadConfig() {
  if (m_strConfigPath.empty()) m_strConfigPath = CGlobalOption::GetInstance().m_strPath;
  if (ReadConfig()) return 1;
  // The result is not needed, because the second read decides. A file that exists but cannot be
  // parsed is left alone by the default writer, so that read fails too and the list stays empty.
  ReGenerateConfig();
  return ReadConfig();
}

// Returns 0 before touching any row when the file holds no list, so the rows shown survive a
// failed read.
int CWebSearchEngineManageDlg::ReadConfig() {
  pelorn::EngineList list;
  if (!pelorn::ReadEngineList(m_strConfigPath, list)) return 0;
  // The stored index is taken as it is and may lie outside the list.
  m_nDefault = list.defaultIndex;
  RemoveAllRows();
  for (const pelorn::EngineListEntry& e : list.engines) AppendRow(e.name, e.query, e.percentEncoding);
  SetCheckQuietly(m_nDefault, true);
  return 1;
}

// The default index comes from the first checked row, not from m_nDefault. With three rows and the
// last one checked, 2 is written; with no row checked, checked stays -1 and std::max turns it into
// 0.
int CWebSearchEngineManageDlg::SaveConfig() {
  std::vector<pelorn::EngineListEntry> engines;
  int checked = -1;
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    CWebSearchEngine* engine = RowEngine(i);
    engines.push_back({engine->GetName(), engine->GetQueryFormat(), engine->UsePercentEncoding()});
    if (checked < 0 && m_list.GetCheck(i)) checked = i;
  }
  return pelorn::SaveEngineList(m_strConfigPath, engines, std::max(checked, 0)) ? 1 : 0;
}

int CWebSearchEngineManageDlg::ReGenerateConfig() {
  return IsChiness() ? GenerateChinaConfig() : GenerateGeneralConfig();
}

int CWebSearchEngineManageDlg::GenerateGeneralConfig() {
  return pelorn::WriteDefaultEngineList(m_strConfigPath, false) ? 1 : 0;
}

int CWebSearchEngineManageDlg::GenerateChinaConfig() {
  return pelorn::WriteDefaultEngineList(m_strConfigPath, true) ? 1 : 0;
}

int CWebSearchEngineManageDlg::IsChiness() {
  return pelorn::PrefersChinaEngineList(GetSystemDefaultLangID()) ? 1 : 0;
}

void CWebSearchEngineManageDlg::OnOK() {
  // Without the options file nothing is saved and the dialog closes; a file that is there
  // but cannot be saved keeps the dialog open, so the edits are not lost unseen.
  if (DoesFileExist(m_strConfigPath) && !SaveConfig()) {
    AfxMessageBox(csFmt(AfxLoadString(kSaveFailedMessage), m_strConfigPath),
                  MB_OK | MB_ICONERROR, GetSafeHwnd());
    return;
  }
  EndDialog(IDOK);
}

// --- Rows ------------------------------------------------------------------------------

int CWebSearchEngineManageDlg::AppendRow(const std::u16string& name, const std::u16string& query,
                                         int percentEncoding) {
  auto engine = std::make_unique<CWebSearchEngine>();
  engine->SetValues(name, query, percentEncoding);
  // The first column gets no text, as it holds only the check box; name and query go into columns
  // 1 and 2.
  const int item = m_list.InsertItem(m_list.GetItemCount(), u"");
  if (item < 0) return -1;
  m_list.SetItemText(item, kNameColumn, name);
  m_list.SetItemText(item, kQueryColumn, query);
  // The row keeps a bare pointer. It stays valid when m_engines grows, because the vector moves
  // the unique_ptr objects and not the engines they own.
  m_list.SetItemData(item, reinterpret_cast<LPARAM>(engine.get()));
  m_engines.push_back(std::move(engine));
  return item;
}

void CWebSearchEngineManageDlg::RemoveAllRows() {
  // Rows go first, so that no row is left pointing to a freed engine.
  m_list.DeleteAllItems();
  m_engines.clear();
}

CWebSearchEngine* CWebSearchEngineManageDlg::RowEngine(int item) const {
  return reinterpret_cast<CWebSearchEngine*>(m_list.GetItemData(item));
}

// Compares without regard to case, so "bing" clashes with "Bing". The row `except` is passed over,
// which lets an edited engine keep its own name; -1 checks all rows.
int CWebSearchEngineManageDlg::FindName(const std::u16string& name, int except) const {
  for (int i = 0; i < m_list.GetItemCount(); ++i)
    if (i != except && pelorn::EqualsNoCase(RowEngine(i)->GetName(), name)) return i;
  return -1;
}

// Gives -1 both for no selection and for several rows, so callers need only one test before acting
// on a single engine.
int CWebSearchEngineManageDlg::SingleSelection() const {
  return m_list.GetSelectedCount() == 1 ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CWebSearchEngineManageDlg::SelectOnly(int item) {
  // Item -1 addresses all rows, which clears the old selection before the new one is set.
  m_list.SetItemState(-1, 0, LVIS_SELECTED);
  m_list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.EnsureVisible(item, FALSE);
}

// While m_bUpdating is set, OnItemChanged neither unchecks other rows nor moves m_nDefault. The
// flag ends as false whatever it was before, so do not call this inside another guarded stretch.
void CWebSearchEngineManageDlg::SetCheckQuietly(int item, bool checked) {
  m_bUpdating = true;
  m_list.SetCheck(item, checked ? TRUE : FALSE);
  m_bUpdating = false;
}

void CWebSearchEngineManageDlg::UpdateButtons() {
  const UINT selected = m_list.GetSelectedCount();
  const int only = SingleSelection();
  const int count = m_list.GetItemCount();
  // A host's own template may leave a button out.
  auto enable = [this](int id, bool on) {
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(on);
  };
  enable(IDC_WSE_REMOVE, selected > 0);
  enable(IDC_WSE_EDIT, only >= 0);
  enable(IDC_WSE_MOVE_UP, only > 0);
  // With three rows and row 0 selected, 0 < 2 enables Move down while Move up stays off; at row 2
  // it is the reverse.
  enable(IDC_WSE_MOVE_DOWN, only >= 0 && only < count - 1);
}

// --- Commands --------------------------------------------------------------------------

// The default mark behaves like a radio group: checking a row unchecks every other one.
void CWebSearchEngineManageDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  // Selection changes arrive with LVIF_STATE too, so the row's check is read as well. The flag
  // keeps the SetCheck calls below from entering this branch again through their own
  // notifications.
  if (!m_bUpdating && (nm->uChanged & LVIF_STATE) && m_list.GetCheck(nm->iItem)) {
    m_bUpdating = true;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
      if (i != nm->iItem) m_list.SetCheck(i, FALSE);
    m_nDefault = nm->iItem;
    m_bUpdating = false;
  }
  UpdateButtons();
  *pResult = 0;
}

void CWebSearchEngineManageDlg::OnAdd() {
  CWebSearchEngineEditDlg dlg(this);
  dlg.m_bAddMode = 1;
  // A name entered before and refused as a duplicate comes back here, so the user corrects the
  // entry instead of typing it again.
  if (!m_strPendingName.empty()) {
    dlg.m_strName = m_strPendingName;
    dlg.m_strQuery = m_strPendingQuery;
    dlg.m_bPercentEncoding = m_bPendingPercentEncoding;
  }
  const INT_PTR answer = dlg.DoModal();
  // Cleared after each run, so a cancelled or accepted entry does not turn up in the next Add.
  m_strPendingName.clear();
  m_strPendingQuery.clear();
  m_bPendingPercentEncoding = 1;
  if (answer != IDOK) return;
  if (FindName(dlg.m_strName, -1) >= 0) {
    AfxMessageBox(AfxLoadString(kNameUsedMessage), MB_OK | MB_ICONERROR, GetSafeHwnd());
    m_strPendingName = dlg.m_strName;
    m_strPendingQuery = dlg.m_strQuery;
    m_bPendingPercentEncoding = dlg.m_bPercentEncoding;
    // Posted rather than called, so this handler and its dialog object are finished before OnAdd
    // runs again with the pending values.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_WSE_ADD, BN_CLICKED));
    return;
  }
  const int item = AppendRow(dlg.m_strName, dlg.m_strQuery, dlg.m_bPercentEncoding);
  FitColumns(m_list);
  SelectOnly(item);
  UpdateButtons();
}

void CWebSearchEngineManageDlg::OnEdit() {
  const int item = SingleSelection();
  if (item < 0) return;
  CWebSearchEngine* engine = RowEngine(item);
  CWebSearchEngineEditDlg dlg(this);
  dlg.m_strName = engine->GetName();
  dlg.m_strQuery = engine->GetQueryFormat();
  dlg.m_bPercentEncoding = engine->UsePercentEncoding();
  if (dlg.DoModal() != IDOK) return;
  // Checked before anything is stored, so a refused name leaves both the record and the row as
  // they were.
  if (FindName(dlg.m_strName, item) >= 0) {
    AfxMessageBox(AfxLoadString(kNameUsedMessage), MB_OK | MB_ICONERROR, GetSafeHwnd());
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_WSE_EDIT, BN_CLICKED));
    return;
  }
  engine->SetValues(dlg.m_strName, dlg.m_strQuery, dlg.m_bPercentEncoding);
  m_list.SetItemText(item, kNameColumn, dlg.m_strName);
  m_list.SetItemText(item, kQueryColumn, dlg.m_strQuery);
}

void CWebSearchEngineManageDlg::OnRemove() {
  std::vector<std::u16string> names;
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    if (m_list.GetItemState(i, LVIS_SELECTED)) names.push_back(RowEngine(i)->GetName());
  }
  if (!ConfirmDiscardItems(kRemoveOneQuestion, kRemoveSeveralQuestion, names, GetSafeHwnd())) return;
  // Runs from the last row up because deleting a row shifts those below it. With rows 1 and 2
  // selected, removing 1 first would move the other to index 1, and a rising loop would step over
  // it.
  for (int i = m_list.GetItemCount() - 1; i >= 0; --i) {
    if (!m_list.GetItemState(i, LVIS_SELECTED)) continue;
    // The pointer is fetched before DeleteItem, since the row's item data is gone afterwards.
    CWebSearchEngine* engine = RowEngine(i);
    m_list.DeleteItem(i);
    std::erase_if(m_engines, [engine](const auto& owned) { return owned.get() == engine; });
  }
  UpdateButtons();
}

// Swaps the selected row with its neighbour; the selection and the check mark go with the
// engines they were on.
void CWebSearchEngineManageDlg::OnMove(int step) {
  const int from = SingleSelection();
  const int to = from + step;
  // `from` needs its own test: with no single selection and step 1, `to` is 0 and would pass as a
  // valid row.
  if (from < 0 || to < 0 || to >= m_list.GetItemCount()) return;
  const bool fromChecked = m_list.GetCheck(from) != FALSE;
  const bool toChecked = m_list.GetCheck(to) != FALSE;
  const LPARAM fromData = m_list.GetItemData(from);
  const LPARAM toData = m_list.GetItemData(to);
  for (int column : {kNameColumn, kQueryColumn}) {
    const std::u16string text = m_list.GetItemText(from, column);
    m_list.SetItemText(from, column, m_list.GetItemText(to, column));
    m_list.SetItemText(to, column, text);
  }
  // Only the pointers change rows; the engines stay where they are in m_engines.
  m_list.SetItemData(from, toData);
  m_list.SetItemData(to, fromData);
  // Both marks are set quietly because two rows can be checked for a moment here, and the radio
  // rule in OnItemChanged would then clear one.
  SetCheckQuietly(from, toChecked);
  SetCheckQuietly(to, fromChecked);
  if (m_nDefault == from)
    m_nDefault = to;
  else if (m_nDefault == to)
    m_nDefault = from;
  SelectOnly(to);
  UpdateButtons();
}
