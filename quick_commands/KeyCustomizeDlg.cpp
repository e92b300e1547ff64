#include <pelorn/quick_commands/KeyCustomizeDlg.h>

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <algorithm>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/keymap/KeyBindingEdit.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/ui/PngImage.h>
#include <pelorn/platform/ui/detail/ControlNames.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>
#include <pelorn/quick_commands/QuickCommandEdit.h>
#include <pelorn/quick_commands/QuickCommandList.h>

namespace {

// Only kinds 0..4 are offered in the list. GetFunctionString also names 5, 6 and 7, but a dialog
// opened with "SSH" finds no such entry and starts with no kind selected.
constexpr int kKindCount = 5;

bool TakesParameters(int kind) {
  return kind == pelorn::kFunctionRunScript || kind == pelorn::kFunctionLaunchApp;
}
bool TakesPath(int kind) {
  return kind == pelorn::kFunctionRunScript || kind == pelorn::kFunctionLaunchApp ||
         kind == pelorn::kFunctionSendTextFile;
}

// A multi-line box holds its line breaks as LF; the record keeps them as CR LF.
std::u16string BoxLineBreaks(std::u16string text) {
  pelorn::ReplaceAll(text, u"\r\n", u"\n");
  return text;
}
// Existing CR LF pairs are first reduced to LF, since replacing LF directly would turn CR LF into
// CR CR LF. So "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
std::u16string RecordLineBreaks(std::u16string text) {
  text = BoxLineBreaks(std::move(text));
  pelorn::ReplaceAll(text, u"\n", u"\r\n");
  return text;
}

// The index of the entry equal to `text` (exact case), or CB_ERR.
int FindExact(const CComboBox& combo, const std::u16string& text) {
  for (int i = 0; i < combo.GetCount(); ++i) {
    std::u16string entry;
    combo.GetLBText(i, entry);
    if (entry == text) return i;
  }
  return CB_ERR;
}

}  // namespace

// The set pointer is only stored here and not read before OnOK, so a derived class may pass the
// address of its own set member, which is not yet constructed at this point. The description is no
// parameter and must be assigned before OnInitDialog reads it.
CKeyCustomizeDlg::CKeyCustomizeDlg(const std::u16string& label, const std::u16string& function,
                                   const std::u16string& action, const std::u16string& parameter,
                                   int quickButtonMode, int icon, CWnd* pParent, CQuickCommandList* set,
                                   int editFlag, int execDest)
    : CResizingDialog(IDD_KEY_CUSTOMIZE, pParent),
      m_strLabel(label),
      m_strInitialLabel(label),
      m_strFunction(function),
      m_strAction(action),
      m_strParameter(parameter),
      m_bQuickButtonMode(quickButtonMode),
      m_nIcon(icon),
      m_nExecDest(execDest),
      m_bEdit(editFlag),
      m_pQuickCommandList(set) {
  OnControl(IDC_KC_KIND, CBN_SELCHANGE, [this] { OnKindChanged(); });
  OnControl(IDC_KC_COMMAND, CBN_SELCHANGE, [this] { ShowCommandId(); });
  OnControl(IDC_KC_ICON, CBN_SELCHANGE, [this] { UpdatePreview(); });
  OnControl(IDC_KC_LABEL, EN_CHANGE, [this] { OnLabelChanged(); });
  OnControl(IDC_KC_ICON_PREVIEW, BN_CLICKED, [this] { OnPreviewClicked(); });
}

CKeyCustomizeDlg::~CKeyCustomizeDlg() = default;

std::u16string CKeyCustomizeDlg::GetFunctionString(int function) {
  switch (function) {
    case pelorn::kFunctionSsh:
      return u"SSH";
    case pelorn::kFunctionVt:
      return u"VT";
    case pelorn::kFunctionTelnet:
      return u"TELNET";
    default:
      return pelorn::ActionKindName(function);
  }
}

// Ties the control members to their template controls. A new control member needs a line here
// before other methods can use it; controls without a member are reached by id through GetDlgItem.
void CKeyCustomizeDlg::DoDataExchange(CDataExchange* pDX) {
  CResizingDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_KC_KIND, m_comboKind);
  DDX_Control(pDX, IDC_KC_COMMAND, m_comboCommand);
  DDX_Control(pDX, IDC_KC_ICON, m_comboIcon);
  DDX_Control(pDX, IDC_KC_DEST, m_comboDest);
  DDX_Control(pDX, IDC_KC_LABEL, m_editLabel);
  DDX_Control(pDX, IDC_KC_TEXT, m_editText);
  DDX_Control(pDX, IDC_KC_DESCRIPTION, m_editDescription);
  DDX_Control(pDX, IDC_KC_PATH, m_editPath);
  DDX_Control(pDX, IDC_KC_ICON_PREVIEW, m_btnPreview);
}

int CKeyCustomizeDlg::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CResizingDialog::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_strHelpSection.empty()) ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  return 0;
}

void CKeyCustomizeDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  pelorn::OpenHelpOnSysCommand(nID, m_strHelpSection, m_strHelpTopic);
  CResizingDialog::OnSysCommand(nID, lParam);
}

BOOL CKeyCustomizeDlg::PreTranslateMessage(MSG* pMsg) {
  if (pelorn::OpenHelpOnKey(pMsg, m_strHelpSection, m_strHelpTopic)) return TRUE;
  return CResizingDialog::PreTranslateMessage(pMsg);
}

BOOL CKeyCustomizeDlg::OnInitDialog() {
  CResizingDialog::OnInitDialog();
  const bool quick = m_bQuickButtonMode != 0;
  // The edit flag affects the title only in quick button mode; key mode has one title.
  SetWindowText(AfxLoadString(!quick    ? IDS_KC_TITLE_KEY
                              : m_bEdit ? IDS_KC_TITLE_EDIT_BUTTON
                                        : IDS_KC_TITLE_ADD_BUTTON));
  // The warning starts hidden. RefuseLabel shows it, and the next change of the label hides it
  // again.
  if (auto* warning = qobject_cast<QLabel*>(GetDlgItemWidget(IDC_KC_LABEL_IN_USE))) {
    QPalette palette = warning->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    warning->setPalette(palette);
    warning->setAutoFillBackground(false);
    warning->hide();
  }
  // The label caption is not in this list because both modes use it: the template's text stands
  // for the key, and quick button mode replaces it below.
  for (int id : {IDC_KC_LABEL, IDC_KC_ICON_CAPTION, IDC_KC_ICON, IDC_KC_ICON_PREVIEW, IDC_KC_DEST_CAPTION,
                 IDC_KC_DEST}) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(quick ? SW_SHOW : SW_HIDE);
  }
  if (CWnd* key = GetDlgItem(IDC_KC_KEY)) key->ShowWindow(quick ? SW_HIDE : SW_SHOW);
  if (quick) {
    SetDlgItemText(IDC_KC_LABEL_CAPTION, AfxLoadString(IDS_KC_LABEL_CAPTION));
    m_editLabel.SetWindowText(m_strLabel);
    FillIconAndDestinationLists();
  } else {
    SetDlgItemText(IDC_KC_KEY, m_strLabel);
  }
  // The order matters: the preview depends on the kind selected here and on the icon lists filled
  // above, and the OK state depends on the label already being in its box.
  ShowGivenAction();
  m_editDescription.SetWindowText(BoxLineBreaks(m_strDescription));
  UpdatePreview();
  UpdateOkButton();

  SetControlInfo(IDC_KC_TEXT, ANCHOR_ALL);
  SetControlInfo(IDC_KC_DESCRIPTION, ANCHOR_ALL);
  // Comes last because the size needed depends on which controls are visible and what they hold.
  FitToContents();
  return TRUE;
}

void CKeyCustomizeDlg::FillIconAndDestinationLists() {
  for (int i = 0; i < kQuickButtonIconCount; ++i) m_comboIcon.AddString(AfxLoadString(IDS_KC_FIRST_ICON + i));
  for (int i = 0; i < kExecDestCount; ++i) m_comboDest.AddString(AfxLoadString(IDS_KC_FIRST_DEST + i));
  // A number outside the lists selects nothing; OK then keeps it.
  m_comboIcon.SetCurSel(m_nIcon >= 0 && m_nIcon < kQuickButtonIconCount ? m_nIcon : CB_ERR);
  m_comboDest.SetCurSel(m_nExecDest >= 0 && m_nExecDest < kExecDestCount ? m_nExecDest : CB_ERR);
  // The icon list shows each icon beside its name.
  ZrLoadPngImage(m_iconListImages, IDB_QUICK_BUTTON_ICONS, GetAppScaleSize(16));
  if (auto* icons = qobject_cast<QComboBox*>(m_comboIcon.GetSafeWidget())) {
    // Entry 0 is left out because its picture depends on the action kind; UpdatePreview sets it.
    for (int i = 1; i < icons->count(); ++i)
      icons->setItemIcon(i, m_iconListImages.GetIcon(pelorn::QuickButtonImageIndex(-1, i)));
  }
}

// Kinds are added in number order, so an entry's index is its kind number: "send text" is added
// second and gets index 1. SelectedKind relies on this, so the list must not be sorted or have
// gaps.
void CKeyCustomizeDlg::ShowGivenAction() {
  for (int kind = 0; kind < kKindCount; ++kind) m_comboKind.AddString(GetFunctionString(kind));
  const int kind = FindExact(m_comboKind, m_strFunction);
  m_comboKind.SetCurSel(kind);
  // With no matching kind this receives CB_ERR, which hides the action fields and their caption
  // until a kind is chosen.
  ShowKindControls(kind);
  if (kind == pelorn::kFunctionMenuCommand) {
    FillCommandList();
    SelectCommand(m_strAction);
  } else if (kind == pelorn::kFunctionSendText) {
    m_editText.SetWindowText(BoxLineBreaks(m_strAction));
  } else if (TakesPath(kind)) {
    m_editPath.SetWindowText(m_strAction);
  }
  SetDlgItemText(IDC_KC_PARAMETER, m_strParameter);
}

int CKeyCustomizeDlg::SelectedKind() const { return m_comboKind.GetCurSel(); }

void CKeyCustomizeDlg::ShowKindControls(int kind) {
  auto show = [this](int id, bool visible) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
  };
  show(IDC_KC_COMMAND, kind == pelorn::kFunctionMenuCommand);
  show(IDC_KC_COMMAND_ID, kind == pelorn::kFunctionMenuCommand);
  show(IDC_KC_TEXT, kind == pelorn::kFunctionSendText);
  show(IDC_KC_TEXT_HINT, kind == pelorn::kFunctionSendText);
  show(IDC_KC_PATH, TakesPath(kind));
  show(IDC_KC_PARAMETER_CAPTION, TakesParameters(kind));
  show(IDC_KC_PARAMETER, TakesParameters(kind));
  show(IDC_KC_ACTION_CAPTION, kind >= 0 && kind < kKindCount);

  unsigned caption = IDS_KC_CAPTION_PATH;
  QWidget* field = GetDlgItemWidget(IDC_KC_PATH);
  if (kind == pelorn::kFunctionMenuCommand) {
    caption = IDS_KC_CAPTION_COMMAND;
    field = GetDlgItemWidget(IDC_KC_COMMAND);
  } else if (kind == pelorn::kFunctionSendText) {
    caption = IDS_KC_CAPTION_TEXT;
    field = GetDlgItemWidget(IDC_KC_TEXT);
  }
  // The caption's mnemonic and name go to the field it names now; the text follows, so that
  // only that field takes it as its name.
  if (auto* label = qobject_cast<QLabel*>(GetDlgItemWidget(IDC_KC_ACTION_CAPTION)); label && field)
    pelorn::ui::detail::LinkLabel(label, field, true);
  SetDlgItemText(IDC_KC_ACTION_CAPTION, AfxLoadString(caption));

  if (kind == pelorn::kFunctionRunScript) {
    m_editPath.SetFilter(AfxLoadString(IDS_KC_SCRIPT_FILTER));
  } else if (kind == pelorn::kFunctionSendTextFile) {
    m_editPath.SetFilter(AfxLoadString(IDS_KC_TEXT_FILE_FILTER));
  } else {
    // Clears the filter a previously chosen kind may have left, as the path box is shared by three
    // kinds.
    m_editPath.SetFilter(u"");
  }
}

void CKeyCustomizeDlg::FillCommandList() {
  // Filled on first need and only once; without the flag, each return to the menu command kind
  // would append the names again.
  if (m_bCommandsFilled) return;
  m_bCommandsFilled = true;
  const int count = GetAllowedTextCount();
  for (int i = 0; i < count; ++i) {
    const std::u16string text = GetAllowedTextAt(i);
    // Skipping empty texts means an entry's index can differ from its GetAllowedTextAt index, so
    // commands are looked up by text and not by position.
    if (!text.empty()) m_comboCommand.AddString(text);
  }
}

void CKeyCustomizeDlg::SelectCommand(const std::u16string& name) {
  int entry = FindExact(m_comboCommand, name);
  // A command named by its identifier (as the key map file stores it) selects its entry too.
  if (entry == CB_ERR) {
    if (const unsigned id = GetCommandID(name); id != 0)
      entry = FindExact(m_comboCommand, GetCommandString(id));
  }
  // If neither lookup matches, this clears the selection and OK asks for a command. When the
  // identifier matched, OK stores the entry's display text, not the identifier that was given.
  m_comboCommand.SetCurSel(entry);
  ShowCommandId();
}

void CKeyCustomizeDlg::ShowCommandId() {
  std::u16string text;
  const int selected = m_comboCommand.GetCurSel();
  if (selected != CB_ERR) m_comboCommand.GetLBText(selected, text);
  SetDlgItemText(IDC_KC_COMMAND_ID, selected == CB_ERR ? u"" : GetCommandIDString(text));
  // The identifier sits beside the list, so a longer one can need a wider window.
  WidenToContents();
}

void CKeyCustomizeDlg::SetCustomIcon(int kind, int icon) {
  if (icon != 0) {
    m_btnPreview.SetCustomImage(icon);
  } else {
    m_btnPreview.SetDefaultImage(kind);
  }
}

void CKeyCustomizeDlg::UpdatePreview() {
  if (!m_bQuickButtonMode) return;
  // The default icon's entry shows the image of the kind chosen.
  if (auto* icons = qobject_cast<QComboBox*>(m_comboIcon.GetSafeWidget()); icons && icons->count() > 0)
    icons->setItemIcon(0, m_iconListImages.GetIcon(pelorn::QuickButtonImageIndex(SelectedKind(), 0)));
  const int selected = m_comboIcon.GetCurSel();
  // An icon number outside the list, such as 12, leaves nothing selected. The preview is then
  // given 12 itself and shows the image of no action.
  SetCustomIcon(SelectedKind(), selected == CB_ERR ? m_nIcon : selected);
}

// Positions are relative to the parent widget, so the two controls must share a parent to line up.
// Nothing moves if either is null or has no widget.
void CKeyCustomizeDlg::AdjustPosition(CWnd* reference, CWnd* control) {
  QWidget* from = reference ? reference->GetSafeWidget() : nullptr;
  QWidget* moved = control ? control->GetSafeWidget() : nullptr;
  if (from && moved) moved->move(from->pos());
}

void CKeyCustomizeDlg::UpdateOkButton() {
  if (!m_bQuickButtonMode) return;
  // Uses the same cleaning as OnOK, so a label that cleans to nothing disables the button just as
  // OnOK would turn it down.
  const bool named = !pelorn::CleanQuickButtonLabel(m_editLabel.GetWindowTextString()).empty();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(named ? TRUE : FALSE);
}

void CKeyCustomizeDlg::FitToContents() {
  QWidget* window = GetSafeWidget();
  if (!window || !window->layout()) return;
  // Brings the layout up to date after fields were shown or hidden, so that the size hints below
  // count the present controls.
  window->layout()->activate();
  // The text boxes start at the few lines they ask for; a larger window gives them more.
  const QSize least = window->minimumSizeHint();
  window->setMinimumSize(least);
  // Width only grows while height returns to the minimum: a window 500 wide with a hint of 420
  // stays at 500, and with a hint of 560 becomes 560. The minimum is set first because a larger
  // one from an earlier kind would stop the window from shrinking.
  window->resize(std::max(window->width(), window->sizeHint().width()), least.height());
}

void CKeyCustomizeDlg::WidenToContents() {
  QWidget* window = GetSafeWidget();
  if (!window || !window->layout()) return;
  window->layout()->activate();
  // A longer identifier name widens the window; the height the user gave stays.
  window->setMinimumWidth(window->minimumSizeHint().width());
  const int wanted = window->sizeHint().width();
  if (window->width() < wanted) window->resize(wanted, window->height());
}

// Starts the new kind with fresh content. The path kinds share one box, so without the reset a
// script's path would remain as the text file to send.
void CKeyCustomizeDlg::OnKindChanged() {
  const int kind = SelectedKind();
  ShowKindControls(kind);
  if (kind == pelorn::kFunctionMenuCommand) {
    FillCommandList();
    m_comboCommand.SetCurSel(0);
    ShowCommandId();
  } else if (kind == pelorn::kFunctionSendText) {
    m_editText.SetWindowText(u"");
  } else if (TakesPath(kind)) {
    m_editPath.SetWindowText(u"");
    SetDlgItemText(IDC_KC_PARAMETER, u"");
  }
  // The default icon follows the kind, so entry 0 and the preview may both need a new image.
  UpdatePreview();
  FitToContents();
}

void CKeyCustomizeDlg::OnLabelChanged() {
  UpdateOkButton();
  if (CWnd* warning = GetDlgItem(IDC_KC_LABEL_IN_USE)) warning->ShowWindow(SW_HIDE);
}

void CKeyCustomizeDlg::OnPreviewClicked() {
  // The preview opens the icon list it shows.
  if (auto* icons = qobject_cast<QComboBox*>(m_comboIcon.GetSafeWidget())) {
    icons->setFocus();
    icons->showPopup();
  }
}

// The dialog stays open because OnOK returns right after this call and so does not reach
// EndDialog.
void CKeyCustomizeDlg::Refuse(int id, unsigned message) {
  AfxMessageBox(AfxLoadString(message), MB_OK | MB_ICONWARNING, GetSafeHwnd());
  GotoDlgCtrl(GetDlgItem(id));
}

void CKeyCustomizeDlg::RefuseLabel() {
  GotoDlgCtrl(&m_editLabel);
  // Selects the whole label so that typing replaces it.
  m_editLabel.SetSel(0, -1);
  if (CWnd* warning = GetDlgItem(IDC_KC_LABEL_IN_USE)) warning->ShowWindow(SW_SHOW);
}

// Everything is gathered in locals first, so a refused OK leaves the members as they were, and
// cancelling afterwards still leaves the caller's values in place.
void CKeyCustomizeDlg::OnOK() {
  const int kind = SelectedKind();
  // With no kind selected, OK does nothing and shows no message.
  if (kind < 0 || kind >= kKindCount) return;
  std::u16string action;
  std::u16string parameter;
  if (kind == pelorn::kFunctionMenuCommand) {
    const int selected = m_comboCommand.GetCurSel();
    if (selected == CB_ERR) return Refuse(IDC_KC_COMMAND, IDS_KC_CHOOSE_COMMAND);
    m_comboCommand.GetLBText(selected, action);
  } else if (kind == pelorn::kFunctionSendText) {
    action = RecordLineBreaks(m_editText.GetWindowTextString());
  } else {
    action = m_editPath.GetWindowTextString();
    // For other kinds the parameter stays empty, so text left in the hidden parameter field is not
    // stored.
    if (TakesParameters(kind)) GetDlgItemText(IDC_KC_PARAMETER, parameter);
  }
  const std::u16string description = RecordLineBreaks(m_editDescription.GetWindowTextString());

  // Key mode returns these three unchanged. In quick button mode the icon and destination are
  // replaced only if their lists have a selection, so a number outside the lists survives an edit.
  std::u16string label = m_strLabel;
  int icon = m_nIcon;
  int execDest = m_nExecDest;
  if (m_bQuickButtonMode) {
    label = pelorn::CleanQuickButtonLabel(m_editLabel.GetWindowTextString());
    // Enter reaches here even while OK is disabled.
    if (label.empty()) return;
    // The label given at construction is passed along so that an edited button may keep its own
    // name.
    if (pelorn::IsQuickButtonLabelTaken(m_pQuickCommandList, label, m_bEdit, m_strInitialLabel))
      return RefuseLabel();
    if (m_comboIcon.GetCurSel() != CB_ERR) icon = m_comboIcon.GetCurSel();
    if (m_comboDest.GetCurSel() != CB_ERR) execDest = m_comboDest.GetCurSel();
  } else {
    // The key map file keeps "path|parameters" and the description after the last ";".
    switch (pelorn::CheckKeyBindingTexts(kind, action, description)) {
      case pelorn::KeyBindingFault::kBarInPath:
        return Refuse(IDC_KC_PATH, IDS_KC_BAR_IN_PATH);
      case pelorn::KeyBindingFault::kSemicolonInDescription:
        return Refuse(IDC_KC_DESCRIPTION, IDS_KC_SEMICOLON_IN_DESCRIPTION);
      default:
        break;
    }
  }

  m_strLabel = label;
  m_nIcon = icon;
  m_nExecDest = execDest;
  // Stored as the display name, the form the constructor takes, so the results can be given to a
  // new dialog as they are.
  m_strFunction = GetFunctionString(kind);
  m_strAction = action;
  m_strParameter = parameter;
  m_strDescription = description;
  EndDialog(IDOK);
}
