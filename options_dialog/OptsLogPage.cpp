#include <pelorn/options_dialog/OptsLogPage.h>

#include <unistd.h>

#include <filesystem>

#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/options_dialog/OptionsPathRules.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/FileDlg.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/settings/DataFolder.h>

#include "OptionBindings.h"

#include "PathCharFilter.h"

namespace {
constexpr UINT IDS_INVALID_FOLDER = 64401;
constexpr UINT IDS_CREATE_FOLDER = 751;
constexpr UINT IDS_LOG_NOT_FOUND = 64230;
constexpr UINT IDS_LOG_FILE_FILTER = 63933;
constexpr UINT IDS_RESTORE_LOG_FOLDER = 177;  // the question before the typed folder goes
constexpr char16_t kDefaultLogFile[] = u"Connection.log";

// Whether a missing absolute folder could be created: its nearest existing ancestor is a
// folder this user may write into.
bool CouldCreateFolder(const std::u16string& folder) {
  namespace fs = std::filesystem;
  // With an error code the filesystem calls do not throw; a path that cannot be examined counts as
  // not existing, and the search goes on upwards.
  std::error_code ec;
  // Starts at the parent, as the caller has already found the folder itself missing. For
  // /home/u/a/b, where only /home/u exists, it tries /home/u/a and then decides on /home/u.
  for (fs::path p = fs::path(pelorn::ToUtf8(folder)).parent_path();; p = p.parent_path()) {
    // Making an entry in a directory takes both write and search permission on it. A plain file at
    // this place gives false.
    if (fs::exists(p, ec)) return fs::is_directory(p, ec) && access(p.c_str(), W_OK | X_OK) == 0;
    // The parent of the root is the root itself, so without this test the loop would not end; a
    // relative path runs out as an empty one.
    if (p == p.root_path() || p.empty()) return false;
  }
}
}  // namespace

COptsLogPage::COptsLogPage() : CAdvPropertyPage(IDD_OPTS_LOG) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"2";
  OnControl(IDC_LOG_FOLDER, EN_CHANGE, [this] { OnEnChangeLogFolder(); });
  OnControl(IDC_LOG_FOLDER, BROWSE_EDIT_NOTIFICATION, [this] { OnEnChangeLogFolder(); });
  OnControl(IDC_LOG_RESTORE_FOLDER, BN_CLICKED, [this] { OnBnClickedRestoreFolder(); });
  OnControl(IDC_LOG_OPEN_FOLDER, BN_CLICKED, [this] { OnBnClickedOpenFolder(); });
  OnControl(IDC_LOG_CONNECTION, BN_CLICKED, [this] { OnBnClickedLogConnection(); });
  OnControl(IDC_LOG_OPEN_FILE, BN_CLICKED, [this] { OnBnClickedOpenLog(); });
  OnControl(IDC_LOG_FILE, BROWSE_EDIT_NOTIFICATION, [this] { OnBrowseLogFile(); });
}

std::u16string COptsLogPage::DefaultLogFolder() const { return AfxGetDefaultLogFolderPath(); }

void COptsLogPage::UpdateRestorePathButton(int nUpdate) {
  // Only 1 acts here, whereas the General page's method of the same name acts on 0.
  if (nUpdate != 1 || m_strDefaultLogFolder.empty()) return;
  std::u16string text;
  GetDlgItemText(IDC_LOG_FOLDER, text);
  // Linux folder names are case-sensitive: another letter case is another folder.
  if (CWnd* button = GetDlgItem(IDC_LOG_RESTORE_FOLDER)) button->EnableWindow(text != m_strDefaultLogFolder);
}

void COptsLogPage::EnableLogFile() {
  if (CWnd* box = GetDlgItem(IDC_LOG_FILE)) box->EnableWindow(IsDlgButtonChecked(IDC_LOG_CONNECTION) == BST_CHECKED);
}

BOOL COptsLogPage::OnInitDialog() {
  // Read before the base call, because filling the folder box there can already trigger the change
  // handler, which compares against this value.
  m_strDefaultLogFolder = DefaultLogFolder();
  CAdvPropertyPage::OnInitDialog();
  UpdateRestorePathButton(1);
  return TRUE;
}

void COptsLogPage::DoDataExchange(CDataExchange* pDX) {
  CAdvPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LOG_FOLDER, m_editLogFolder);
  DDX_Control(pDX, IDC_LOG_FILE, m_editLogFile);
  pelorn::ExchangeOption(pDX, *this, &COptsLogPage::m_strLogFolder);
  if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
    // A folder that exists, or one that can be made (OnApply makes it once the sheet is
    // accepted); the text becomes the absolute folder.
    std::u16string folder = m_strLogFolder;
    const bool usable = AfxGetValidFolderPath(folder, 0) != 0;
    const bool creatable = !usable && !folder.empty() && !pelorn::Trim(m_strLogFolder).empty() &&
                           !DoesFileExist(folder) && CouldCreateFolder(folder);
    if (!usable && !creatable) {
      PrepareThisPage();
      AfxMessageBox(csFmt(AfxLoadString(IDS_INVALID_FOLDER), m_strLogFolder), MB_OK | MB_ICONWARNING);
      pDX->PrepareEditCtrl(IDC_LOG_FOLDER);
      pDX->Fail();
      return;
    }
    m_strLogFolder = folder;
    m_bCreateFolderOnApply = creatable;
  }
  pelorn::ExchangeOption(pDX, *this, &COptsLogPage::m_bLogConnection);
  pelorn::ExchangeOption(pDX, *this, &COptsLogPage::m_strLogFile);
  if (pDX->Failed()) return;
  EnableLogFile();
  // The file name is checked whether or not connections are logged.
  if (pDX->m_bSaveAndValidate && !IsValidFileName(pelorn::FileNamePart(m_strLogFile))) {
    PrepareThisPage();
    ShowInvalidFileNameMessage();
    // With logging off the box is disabled and could not take the focus: it is enabled so
    // that the name can be mended (the check box and the next OK apply the rule again).
    if (CWnd* box = GetDlgItem(IDC_LOG_FILE)) box->EnableWindow(TRUE);
    pDX->PrepareEditCtrl(IDC_LOG_FILE);
    pDX->Fail();
  }
}

BOOL COptsLogPage::OnApply() {
  if (m_bCreateFolderOnApply) EnsureFolderExistRecursive(m_strLogFolder);
  // Cleared so that a later apply does not create the folder again without a new check.
  m_bCreateFolderOnApply = false;
  return CAdvPropertyPage::OnApply();
}

BOOL COptsLogPage::PreTranslateMessage(MSG* pMsg) {
  // Returning TRUE marks the message as handled, so a dropped character never reaches the box.
  if (pelorn::ui::DropsPathChar(*this, pMsg, IDC_LOG_FOLDER) || pelorn::ui::DropsPathChar(*this, pMsg, IDC_LOG_FILE))
    return TRUE;
  return CAdvPropertyPage::PreTranslateMessage(pMsg);
}

void COptsLogPage::OnEnChangeLogFolder() { UpdateRestorePathButton(1); }

void COptsLogPage::OnBnClickedRestoreFolder() {
  // The folder typed so far goes: the user says so first, as for the session folder.
  if (!ConfirmDiscard(AfxLoadString(IDS_RESTORE_LOG_FOLDER), GetSafeHwnd())) return;
  SetDlgItemText(IDC_LOG_FOLDER, m_strDefaultLogFolder);
  UpdateRestorePathButton(1);
}

void COptsLogPage::OnBnClickedLogConnection() { EnableLogFile(); }

void COptsLogPage::OnBnClickedOpenFolder() {
  std::u16string folder;
  GetDlgItemText(IDC_LOG_FOLDER, folder);
  // Kept because the check below may rewrite folder, while the question should show what the user
  // entered.
  const std::u16string typed = folder;
  if (!AfxGetValidFolderPath(folder, 0)) {
    if (AfxMessageBox(csFmt(AfxLoadString(IDS_CREATE_FOLDER), typed), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Here the folder is made at once, after the user agrees, without waiting for OnApply.
    if (folder.empty() || !EnsureFolderExistRecursive(folder)) return;
  }
  pelorn::ShellOpen(folder);
}

std::u16string COptsLogPage::TypedFolder() const {
  // Reads the box and not m_strLogFolder, so a file name is resolved against the folder the user
  // sees.
  std::u16string folder;
  GetDlgItemText(IDC_LOG_FOLDER, folder);
  folder = pelorn::StoredFolderText(folder);
  ChangePathWithEnv(folder);
  return folder;
}

void COptsLogPage::OnBnClickedOpenLog() {
  std::u16string path;
  GetDlgItemText(IDC_LOG_FILE, path);
  if (path.empty()) return;
  ChangePathWithEnv(path);
  // A relative name is taken from the typed log folder, not from the program's current directory.
  AfxConvertPath(path, TypedFolder(), 1);
  if (DoesFileExist(path))
    pelorn::ShellOpen(path);  // the desktop's text viewer, started without a shell
  else
    AfxMessageBox(csFmt(AfxLoadString(IDS_LOG_NOT_FOUND), path), MB_OK | MB_ICONWARNING);
}

void COptsLogPage::OnBrowseLogFile() {
  std::u16string text;
  GetDlgItemText(IDC_LOG_FILE, text);
  const std::u16string name = pelorn::FileNamePart(text);
  // An empty text, or one ending in "/", names a folder: the dialog proposes the default name.
  if (!name.empty() && !IsValidFileName(name)) {
    ShowInvalidFileNameMessage();
    if (CWnd* box = GetDlgItem(IDC_LOG_FILE)) box->SetFocus();
    // Selects the whole text, so that typing replaces the bad name.
    m_editLogFile.SetSel(0, -1);
    return;
  }
  const std::u16string folder = TypedFolder();
  std::u16string initial;
  if (text.empty()) {
    initial = folder;
    AppendPath(initial, kDefaultLogFile);
  } else {
    // A text such as "logs/" has no name part and becomes "logs/Connection.log"; a text with a
    // name is proposed unchanged.
    initial = name.empty() ? text + kDefaultLogFile : text;
    ChangePathWithEnv(initial);
    AfxConvertPath(initial, folder, 1);
  }
  CFileSaveDlg dialog(this, initial, u"log", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, IDS_LOG_FILE_FILTER);
  if (dialog.DoModal() != IDOK) return;
  std::u16string chosen = dialog.GetPathName();
  // Converts against the same folder as the proposal, but with 0 in place of 1. Only the box
  // receives the result; the member follows at the next saving exchange.
  AfxConvertPath(chosen, folder, 0);
  SetDlgItemText(IDC_LOG_FILE, chosen);
}
