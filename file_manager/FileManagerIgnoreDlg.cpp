/*
 * Lets the user edit the rules of the ignore file. While the list dialog is open its rows are the
 * only copy of the rules: OnInitDialog fills them from the file, the add, edit and delete handlers
 * change them alone, and OnOK reads them back and writes the file. The entry dialog handles one
 * rule, passed in and out through its public fields, which the caller sets before DoModal and
 * reads only after IDOK.
 */
#include "FileManagerIgnoreDlg.h"

#include <pelorn/file_manager/FileManagerIgnoreIds.h>
#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/ui/StandardMessages.h>

namespace {

// Titles and widths are matched by index, and OnInitDialog inserts exactly three columns. The
// widths are unscaled; GetAppScaleSize adapts them.
constexpr unsigned kColumnTitles[] = {51000, 51001, 51002};
constexpr int kColumnWidths[] = {130, 75, 100};
constexpr unsigned kEditCaption = 51003;
constexpr unsigned kSaveFailedMessage = 51004;
constexpr unsigned kDeleteOneQuestion = 51005;      // "%s": the pattern
constexpr unsigned kDeleteSeveralQuestion = 51006;  // "%d": how many

// RowEntry compares the cell texts with "Y" to get the flags back, so these marks are data as well
// as display: translating them here alone would lose every flag on saving.
const char16_t* Mark(bool set) { return set ? u"Y" : u"N"; }

}  // namespace

CFileManagerIgnoreAddDlg::CFileManagerIgnoreAddDlg(CWnd* pParent)
    : CAdvDialog(IDD_FILE_MANAGER_IGNORE_ADD, pParent) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"ignore-list";
  OnControl(IDC_IGNORE_PATTERN, EN_CHANGE, [this] { UpdateOkButton(); });
}

CFileManagerIgnoreAddDlg::~CFileManagerIgnoreAddDlg() = default;

BOOL CFileManagerIgnoreAddDlg::OnInitDialog() {
  CAdvDialog::OnInitDialog();
  // Only edit mode copies the fields into the controls; a pattern set without m_bEditMode would
  // not be shown.
  if (m_bEditMode) {
    SetWindowText(AfxLoadString(kEditCaption));
    SetDlgItemText(IDC_IGNORE_PATTERN, m_strPattern);
    CheckDlgButton(IDC_IGNORE_REGULAR, m_bRegular ? 1 : 0);
    CheckDlgButton(IDC_IGNORE_SENSITIVE, m_bSensitive ? 1 : 0);
  }
  // Needed in add mode too, where no text is set here and the button must still match the empty or
  // filled field.
  UpdateOkButton();
  return TRUE;
}

void CFileManagerIgnoreAddDlg::UpdateOkButton() {
  std::u16string text;
  GetDlgItemText(IDC_IGNORE_PATTERN, text);
  // Blanks alone count as empty, the same test as in OnOK.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(!pelorn::Trim(text).empty());
}

void CFileManagerIgnoreAddDlg::OnOK() {
  std::u16string text;
  GetDlgItemText(IDC_IGNORE_PATTERN, text);
  text = pelorn::Trim(text);
  // Enter reaches here even while the OK button is disabled.
  if (text.empty()) return;
  // The fields change only once the pattern is accepted, so a refused or cancelled entry leaves
  // the caller's values as they were. The stored pattern is the trimmed one: "  ~$ " becomes "~$".
  m_strPattern = text;
  m_bRegular = IsDlgButtonChecked(IDC_IGNORE_REGULAR) ? 1 : 0;
  m_bSensitive = IsDlgButtonChecked(IDC_IGNORE_SENSITIVE) ? 1 : 0;
  EndDialog(IDOK);
}

// The path is only stored here and first read in OnInitDialog, so a derived class can point the
// dialog at another file in its own constructor.
CFileManagerIgnoreDlg::CFileManagerIgnoreDlg(CWnd* pParent)
    : CAdvDialog(IDD_FILE_MANAGER_IGNORE, pParent), m_strIgnorePath(pelorn::IgnoreFilePath()) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"ignore-list";
  OnControl(IDC_IGNORE_ADD, BN_CLICKED, [this] { OnAdd(); });
  OnControl(IDC_IGNORE_EDIT, BN_CLICKED, [this] { OnEdit(); });
  OnControl(IDC_IGNORE_DELETE, BN_CLICKED, [this] { OnDelete(); });
  OnControlNotify(IDC_IGNORE_LIST, LVN_ITEMCHANGED, [this](NMHDR*, LRESULT*) { UpdateButtons(); });
  OnControlNotify(IDC_IGNORE_LIST, NM_DBLCLK, [this](NMHDR*, LRESULT*) { OnEdit(); });
}

CFileManagerIgnoreDlg::~CFileManagerIgnoreDlg() = default;

BOOL CFileManagerIgnoreDlg::OnInitDialog() {
  CAdvDialog::OnInitDialog();
  // The member has to be attached to the control before any use of m_listIgnore below.
  m_listIgnore.SubclassDlgItem(IDC_IGNORE_LIST, this);
  while (m_listIgnore.GetColumnCount() > 0) m_listIgnore.DeleteColumn(0);
  for (int i = 0; i < 3; ++i)
    m_listIgnore.InsertColumn(i, AfxLoadString(kColumnTitles[i]), LVCFMT_LEFT, GetAppScaleSize(kColumnWidths[i]));
  for (const pelorn::IgnoreEntry& entry : pelorn::LoadIgnoreFile(m_strIgnorePath)) AppendRow(entry);
  m_listIgnore.SetExtendedStyle(m_listIgnore.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  UpdateButtons();
  return TRUE;
}

int CFileManagerIgnoreDlg::AppendRow(const pelorn::IgnoreEntry& entry) {
  const int row = m_listIgnore.InsertItem(m_listIgnore.GetItemCount(), entry.text);
  if (row >= 0) SetRow(row, entry);
  return row;
}

void CFileManagerIgnoreDlg::SetRow(int row, const pelorn::IgnoreEntry& entry) {
  m_listIgnore.SetItemText(row, 0, entry.text);
  m_listIgnore.SetItemText(row, 1, Mark(entry.regular));
  m_listIgnore.SetItemText(row, 2, Mark(entry.sensitive));
}

// The inverse of SetRow: what one writes into the three cells the other must read back unchanged,
// since edits and saving both go through here.
pelorn::IgnoreEntry CFileManagerIgnoreDlg::RowEntry(int row) const {
  return {m_listIgnore.GetItemText(row, 0), m_listIgnore.GetItemText(row, 1) == u"Y",
          m_listIgnore.GetItemText(row, 2) == u"Y"};
}

void CFileManagerIgnoreDlg::UpdateButtons() {
  const UINT selected = m_listIgnore.GetSelectedCount();
  if (CWnd* edit = GetDlgItem(IDC_IGNORE_EDIT)) edit->EnableWindow(selected == 1);
  if (CWnd* remove = GetDlgItem(IDC_IGNORE_DELETE)) remove->EnableWindow(selected >= 1);
}

void CFileManagerIgnoreDlg::OnAdd() {
  CFileManagerIgnoreAddDlg dialog(this);
  if (dialog.DoModal() != IDOK) return;
  // The pattern is not compared with the existing rows, so the same rule can be listed twice.
  const int row = AppendRow({dialog.m_strPattern, dialog.m_bRegular != 0, dialog.m_bSensitive != 0});
  UpdateButtons();
  if (row >= 0) m_listIgnore.EnsureVisible(row, FALSE);
}

void CFileManagerIgnoreDlg::OnEdit() {
  // A double-click arrives here without passing the Edit button, so its enabled state does not
  // protect this handler: the click may find no row selected, or several.
  if (m_listIgnore.GetSelectedCount() != 1) return;
  const int row = m_listIgnore.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return;
  const pelorn::IgnoreEntry entry = RowEntry(row);
  CFileManagerIgnoreAddDlg dialog(this);
  dialog.m_bEditMode = 1;
  dialog.m_strPattern = entry.text;
  dialog.m_bRegular = entry.regular ? 1 : 0;
  dialog.m_bSensitive = entry.sensitive ? 1 : 0;
  if (dialog.DoModal() != IDOK) return;
  // Reached only after IDOK; the row keeps its position, and with it the order of the saved rules.
  SetRow(row, {dialog.m_strPattern, dialog.m_bRegular != 0, dialog.m_bSensitive != 0});
}

void CFileManagerIgnoreDlg::OnDelete() {
  // The patterns are gathered first because the question comes before any deletion; declining it
  // leaves the list untouched.
  std::vector<std::u16string> names;
  for (int row = 0; row < m_listIgnore.GetItemCount(); ++row)
    if (m_listIgnore.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) names.push_back(RowEntry(row).text);
  if (!ConfirmDiscardItems(kDeleteOneQuestion, kDeleteSeveralQuestion, names, GetSafeHwnd())) return;
  // Runs from the bottom because a deletion moves the later rows up. With rows 1 and 2 selected,
  // an upward count would delete row 1, then look at index 2, which by then holds the former row
  // 3.
  for (int row = m_listIgnore.GetItemCount() - 1; row >= 0; --row)
    if (m_listIgnore.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) m_listIgnore.DeleteItem(row);
  UpdateButtons();
}

void CFileManagerIgnoreDlg::OnOK() {
  std::vector<pelorn::IgnoreEntry> entries;
  // Rows are saved in list order, and an emptied list is saved as well, as no entries.
  for (int row = 0; row < m_listIgnore.GetItemCount(); ++row) entries.push_back(RowEntry(row));
  if (!pelorn::SaveIgnoreFile(m_strIgnorePath, entries)) {
    // The rows stay in the dialog, so the user can cancel or try again after fixing the file.
    __WriteInfoAppLog(1, u"File manager: the ignore list could not be written to %s", m_strIgnorePath);
    AfxMessageBox(csFmt(AfxLoadString(kSaveFailedMessage), m_strIgnorePath), MB_OK | MB_ICONERROR,
                  GetSafeHwnd());
    return;
  }
  // The dialog closes only after a successful save, so IDOK tells the caller that the file holds
  // the rows.
  EndDialog(IDOK);
}
