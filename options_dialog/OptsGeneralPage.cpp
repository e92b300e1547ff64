#include <pelorn/options_dialog/OptsGeneralPage.h>

#include <algorithm>

#include <QComboBox>
#include <QHeaderView>

#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/options_dialog/OptionsPathRules.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/ui/FileDlg.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/ResourceImages.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/shared_ui/SessGroupList.h>

#include "OptionBindings.h"

#include "PathCharFilter.h"
#include "StringList.h"

namespace {
constexpr UINT IDS_AUTH_UI_FIRST = 63500;  // 63500..63502: the authentication UI entries
constexpr UINT IDS_AUTOSTART_COLUMN = 63535;
constexpr UINT IDS_SESSION_FILE_FILTER = 63934;
constexpr UINT IDS_ALREADY_LISTED = 173;
constexpr UINT IDS_RESTORE_SESSION_FOLDER = 174;
constexpr UINT IDS_AUTOSTART_DELETE_ONE = 175;    // "%s": the entry's text
constexpr UINT IDS_AUTOSTART_DELETE_SEVERAL = 176;  // "%d": how many
constexpr UINT IDS_INVALID_FOLDER = 64401;
constexpr UINT IDI_SESSION_FILE = 249;
constexpr UINT IDI_SESSION_FILE_MISSING = 250;
constexpr char16_t kProduct[] = u"Pelorn";
}  // namespace

// Built on the first call and shared from then on. The row order is the order in which
// OnInitDialog hands the names to the protocol box.
const std::vector<AddrBarProtocol>& AddrBarProtocols() {
  static const std::vector<AddrBarProtocol> table{
      {u"TELNET", 23, 1}, {u"RLOGIN", 513, 2}, {u"SSH", 22, 0},
      {u"SFTP", 22, 3},   {u"SERIAL", 1, 4},   {u"FTP", 21, 6},
  };
  return table;
}

COptsGeneralPage::COptsGeneralPage() : CAdvPropertyPage(IDD_OPTS_GENERAL) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"1";
  OnControl(IDC_GEN_AUTOSTART_ADD, BN_CLICKED, [this] { OnBnClickedStartAdd(); });
  OnControl(IDC_GEN_AUTOSTART_DELETE, BN_CLICKED, [this] { OnBnClickedStartDelete(); });
  OnControl(IDC_GEN_AUTOSTART_UP, BN_CLICKED, [this] { OnMoveUp(); });
  OnControl(IDC_GEN_AUTOSTART_DOWN, BN_CLICKED, [this] { OnMoveDown(); });
  OnControl(IDC_GEN_RESTORE_FOLDER, BN_CLICKED, [this] { OnBnClickedBtnRestoreSessionPath(); });
  OnControl(IDC_GEN_SESSION_FOLDER, EN_CHANGE, [this] { OnEnChangeEditSessionPath(); });
  // Choosing a folder with the browse button takes the same path as typing one.
  OnControl(IDC_GEN_SESSION_FOLDER, BROWSE_EDIT_NOTIFICATION, [this] { OnEnChangeEditSessionPath(); });
  OnControlNotify(IDC_GEN_AUTOSTART_LIST, LVN_ITEMCHANGED,
                  [this](NMHDR* hdr, LRESULT* result) { OnLvnItemchangedStartSessionList(hdr, result); });
}

COptsGeneralPage::~COptsGeneralPage() = default;

// Only stores the list. The rows are made from it in InitializeAutoStartSession, so call this
// before the dialog is initialised.
void COptsGeneralPage::ReadAutoStartList(const std::vector<std::u16string>& list) {
  m_AutoStartList = list;
}

// Gives the list as of the last saving exchange; rows added, moved or deleted since then are not
// in it yet.
void COptsGeneralPage::GetAutoStartList(std::vector<std::u16string>& list) const {
  list = m_AutoStartList;
}

BOOL COptsGeneralPage::FolderDiffersFromDefault() const {
  std::u16string text;
  GetDlgItemText(IDC_GEN_SESSION_FOLDER, text);
  // Linux folder names are case-sensitive: another letter case is another folder.
  return text != m_strDefaultSessionFolder ? TRUE : FALSE;
}

std::u16string COptsGeneralPage::DefaultSessionFolder() const {
  std::u16string folder;
  AfxGetDefaultSessionPath(folder, kProduct);
  return folder;
}

void COptsGeneralPage::EnumerateSessionGroups(std::vector<std::u16string>& groups) const {
  CSessGroupList list;
  list.Enumerate();
  groups = list;
}

void COptsGeneralPage::UpdateRestorePathButton(int nUpdate) {
  // A nonzero argument leaves the button alone. So does an empty default folder, as there would be
  // nothing to restore.
  if (nUpdate != 0 || m_strDefaultSessionFolder.empty()) return;
  if (CWnd* button = GetDlgItem(IDC_GEN_RESTORE_FOLDER)) button->EnableWindow(FolderDiffersFromDefault());
}

void COptsGeneralPage::DoDataExchange(CDataExchange* pDX) {
  CAdvPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GEN_SESSION_FOLDER, m_editSessionFolder);
  DDX_Control(pDX, IDC_GEN_SESSION_GROUP, m_cbSessionGroup);
  DDX_Control(pDX, IDC_GEN_AUTH_UI, m_cbAuthUi);
  DDX_Control(pDX, IDC_GEN_AUTOSTART_LIST, m_listAutoStart);
  DDX_Text(pDX, IDC_GEN_SESSION_FOLDER, m_strSessionFolder);
  pelorn::ExchangeOptions(pDX, *this);
  if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;

  // The list in display order, from the entries the items carry.
  m_AutoStartList.clear();
  for (int i = 0; i < m_listAutoStart.GetItemCount(); ++i) {
    if (auto* entry = reinterpret_cast<AUTOSTARTSESSION*>(m_listAutoStart.GetItemData(i)))
      m_AutoStartList.push_back(entry->strPath);
  }
  // The folder as the sheet will store it must exist. The default one is the library's own
  // place, made when missing (one level, private) as the session functions make it; any
  // other folder is the user's to make.
  const std::u16string folder = pelorn::StoredFolderText(m_strSessionFolder);
  if (pelorn::NamesDefaultFolder(folder, m_strDefaultSessionFolder)) EnsureFolderExist(folder);
  if (!DoesFolderExist(folder)) {
    PrepareThisPage();
    AfxMessageBox(csFmt(AfxLoadString(IDS_INVALID_FOLDER), m_strSessionFolder), MB_OK | MB_ICONWARNING);
    pDX->PrepareEditCtrl(IDC_GEN_SESSION_FOLDER);
    pDX->Fail();
  }
}

BOOL COptsGeneralPage::OnInitDialog() {
  // Comes first because UpdateRestorePathButton compares with this member and does nothing while
  // it is empty.
  m_strDefaultSessionFolder = DefaultSessionFolder();
  // The boxes are filled first, so that the exchange selects the members' entries.
  if (CComboBox protocols; protocols.SubclassDlgItem(IDC_GEN_DEFAULT_PROTOCOL, this)) {
    // A row with protocol -1 would be left out of the box.
    for (const AddrBarProtocol& row : AddrBarProtocols())
      if (row.protocol != -1) protocols.AddString(row.name);
    // The local wrapper lets go of the box before it goes out of scope.
    protocols.Detach();
  }
  pelorn::ui::FillWithStrings(*this, IDC_GEN_AUTH_UI, IDS_AUTH_UI_FIRST, 3);
  std::vector<std::u16string> groups;
  EnumerateSessionGroups(groups);
  // DDX_Control attaches this box only during the exchange, which is too late for filling it, so
  // it is attached here unless that has already happened.
  if (m_cbSessionGroup.GetSafeWidget() || m_cbSessionGroup.SubclassDlgItem(IDC_GEN_SESSION_GROUP, this)) {
    for (const std::u16string& name : groups) m_cbSessionGroup.AddString(name);
  }
  CAdvPropertyPage::OnInitDialog();

  // Must follow the exchange: AddAutoStartSession reads the folder box to decide how much of each
  // path to show.
  InitializeAutoStartSession();
  UpdateRestorePathButton(0);
  // The stored group is selected only where a group has exactly its name; the box keeps the
  // text of one that no longer exists.
  if (auto* box = qobject_cast<QComboBox*>(GetDlgItemWidget(IDC_GEN_SESSION_GROUP))) {
    const auto found = std::find(groups.begin(), groups.end(), m_strStartSessionGroup);
    // With the groups Lab, Production and Routers, a stored "Routers" selects index 2, while
    // "routers" gives -1.
    box->setCurrentIndex(found == groups.end() ? -1 : static_cast<int>(found - groups.begin()));
    // Comes after setCurrentIndex, which itself changes the text of an editable box.
    if (box->isEditable()) box->setEditText(pelorn::ui::ToQString(m_strStartSessionGroup));
  }
  LRESULT unused = 0;
  // Sets the Delete, Up and Down buttons for the initial selection, without waiting for a first
  // notification.
  OnLvnItemchangedStartSessionList(nullptr, &unused);
  return TRUE;
}

void COptsGeneralPage::InitializeAutoStartSession() {
  const int size = GetAppScaleSize(16);
  m_imageList.DeleteImageList();
  m_imageList.Create(size, size, ILC_COLOR32 | ILC_MASK, 2, 0);
  // The order matters: AddAutoStartSession uses image 0 for a file that exists and image 1 for a
  // missing one.
  m_imageList.Add(pelorn::ui::LoadIconResource(IDI_SESSION_FILE));
  m_imageList.Add(pelorn::ui::LoadIconResource(IDI_SESSION_FILE_MISSING));
  m_listAutoStart.SetExtendedStyle(m_listAutoStart.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
  m_listAutoStart.SetImageList(&m_imageList, LVSIL_SMALL);
  QWidget* list = m_listAutoStart.GetSafeWidget();
  if (m_listAutoStart.GetColumnCount() == 0) {
    // Leaves a margin of one scaled 16 at the side, but never goes below 60: a list 300 wide with
    // a margin of 16 gets 284, one 50 wide gets 60.
    const int width = std::max(60, (list ? list->width() : 0) - GetAppScaleSize(16));
    m_listAutoStart.InsertColumn(0, AfxLoadString(IDS_AUTOSTART_COLUMN), LVCFMT_LEFT, width);
  }
  // The one column fills the list as it is laid out and resized.
  if (auto* header = list ? list->findChild<QHeaderView*>() : nullptr) header->setStretchLastSection(true);
  for (const std::u16string& path : m_AutoStartList) AddAutoStartSession(path);
}

void COptsGeneralPage::AddAutoStartSession(const std::u16string& path) {
  // Each entry is allocated on its own, so the pointer kept in the row stays valid when the vector
  // grows and moves its elements.
  m_entries.push_back(std::make_unique<AUTOSTARTSESSION>(AUTOSTARTSESSION{path}));
  std::u16string folder;
  // Taken from the box, so a new row is shortened by the folder as it reads now; rows already in
  // the list keep their text.
  GetDlgItemText(IDC_GEN_SESSION_FOLDER, folder);
  const int item = m_listAutoStart.InsertItem(m_listAutoStart.GetItemCount(),
                                              pelorn::AutoStartDisplayText(path, folder),
                                              DoesFileExist(path) ? 0 : 1);
  m_listAutoStart.SetItemData(item, reinterpret_cast<LPARAM>(m_entries.back().get()));
}

// Finds the row for a path, or gives -1. A row whose file is missing does not count as a match,
// even when its path is the same.
int COptsGeneralPage::GetAutoStartItemIndex(const std::u16string& path) const {
  for (int i = 0; i < m_listAutoStart.GetItemCount(); ++i) {
    auto* entry = reinterpret_cast<AUTOSTARTSESSION*>(m_listAutoStart.GetItemData(i));
    // Two names that differ in letter case are two files here.
    if (entry && DoesFileExist(entry->strPath) && entry->strPath == path) return i;
  }
  return -1;
}

void COptsGeneralPage::DeleteAutoStartItem(LPARAM itemData) {
  // Searched by data because row numbers shift as rows are deleted or swapped.
  const int item = m_listAutoStart.FindItemByData(itemData);
  if (item < 0) return;
  m_listAutoStart.DeleteItem(item);
  const auto* entry = reinterpret_cast<const AUTOSTARTSESSION*>(itemData);
  // The entry is freed only after its row is gone, so that no row is left pointing at freed
  // memory.
  std::erase_if(m_entries, [entry](const auto& owned) { return owned.get() == entry; });
}

int COptsGeneralPage::GetFirstSelectedItemIndex() const {
  return m_listAutoStart.GetNextItem(-1, LVNI_SELECTED);
}

// Exchanges the text, entry pointer and image of two rows; the three must travel together, or a
// row would show one file and save another. The selection then moves to b, so pressing Up
// repeatedly carries the same session further: row 2 goes to 1, then to 0.
void COptsGeneralPage::SwapItem(int a, int b) {
  const std::u16string textA = m_listAutoStart.GetItemText(a, 0);
  const LPARAM dataA = m_listAutoStart.GetItemData(a);
  const int imageA = m_listAutoStart.GetItemImage(a);
  m_listAutoStart.SetItemText(a, 0, m_listAutoStart.GetItemText(b, 0));
  m_listAutoStart.SetItemData(a, m_listAutoStart.GetItemData(b));
  m_listAutoStart.SetItemImage(a, m_listAutoStart.GetItemImage(b));
  m_listAutoStart.SetItemText(b, 0, textA);
  m_listAutoStart.SetItemData(b, dataA);
  m_listAutoStart.SetItemImage(b, imageA);
  // The mask covers all state bits, so row a loses both its selection and its focus.
  m_listAutoStart.SetItemState(a, 0, static_cast<UINT>(-1));
  m_listAutoStart.SetItemState(b, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_listAutoStart.SetFocus();
  m_listAutoStart.EnsureVisible(b, FALSE);
}

void COptsGeneralPage::OnBnClickedStartAdd() {
  GetDlgItemText(IDC_GEN_SESSION_FOLDER, m_strSessionFolder);
  // The file dialog starts in the folder now in the box, even if that has not been saved yet.
  CFileOpenDlg dialog(this, pelorn::StoredFolderText(m_strSessionFolder), u"pln",
                      OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY,
                      IDS_SESSION_FILE_FILTER);
  if (dialog.DoModal() != IDOK) return;
  for (const std::u16string& path : dialog.GetPathNames()) {
    // A path already listed is reported and skipped, and the remaining chosen files are still
    // added.
    if (GetAutoStartItemIndex(path) >= 0) {
      AfxMessageBox(csFmt(AfxLoadString(IDS_ALREADY_LISTED), path), MB_OK | MB_ICONINFORMATION);
      continue;
    }
    AddAutoStartSession(path);
  }
}

void COptsGeneralPage::OnBnClickedStartDelete() {
  std::vector<LPARAM> selected;
  std::vector<std::u16string> names;
  for (int i = GetFirstSelectedItemIndex(); i >= 0; i = m_listAutoStart.GetNextItem(i, LVNI_SELECTED)) {
    selected.push_back(m_listAutoStart.GetItemData(i));
    names.push_back(m_listAutoStart.GetItemText(i, 0));
  }
  if (!ConfirmDiscardItems(IDS_AUTOSTART_DELETE_ONE, IDS_AUTOSTART_DELETE_SEVERAL, names, GetSafeHwnd())) return;
  for (LPARAM data : selected) DeleteAutoStartItem(data);
}

void COptsGeneralPage::OnMoveUp() {
  const int item = GetFirstSelectedItemIndex();
  // Excludes both the top row and -1, the result when nothing is selected.
  if (item > 0) SwapItem(item, item - 1);
}

void COptsGeneralPage::OnMoveDown() {
  const int item = GetFirstSelectedItemIndex();
  // The last row has nowhere to go: in a list of three, row 2 fails because 2 + 1 is not below 3.
  if (item >= 0 && item + 1 < m_listAutoStart.GetItemCount()) SwapItem(item, item + 1);
}

void COptsGeneralPage::OnBnClickedBtnRestoreSessionPath() {
  if (AfxMessageBox(AfxLoadString(IDS_RESTORE_SESSION_FOLDER), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  SetDlgItemText(IDC_GEN_SESSION_FOLDER, m_strDefaultSessionFolder);
  UpdateRestorePathButton(0);
}

void COptsGeneralPage::OnEnChangeEditSessionPath() { UpdateRestorePathButton(0); }

// Works from the list's current state and ignores the notification header, which is why
// OnInitDialog can pass null for it. Moving needs exactly one selected row, deleting at least one:
// with only row 0 of three selected, Delete and Down are enabled and Up is not.
void COptsGeneralPage::OnLvnItemchangedStartSessionList(NMHDR*, LRESULT* pResult) {
  const int selected = static_cast<int>(m_listAutoStart.GetSelectedCount());
  const int first = GetFirstSelectedItemIndex();
  if (CWnd* button = GetDlgItem(IDC_GEN_AUTOSTART_DELETE)) button->EnableWindow(selected >= 1);
  if (CWnd* button = GetDlgItem(IDC_GEN_AUTOSTART_UP)) button->EnableWindow(selected == 1 && first >= 1);
  if (CWnd* button = GetDlgItem(IDC_GEN_AUTOSTART_DOWN))
    button->EnableWindow(selected == 1 && first + 1 < m_listAutoStart.GetItemCount());
  if (pResult) *pResult = 0;
}

BOOL COptsGeneralPage::PreTranslateMessage(MSG* pMsg) {
  // Runs before the base class handling, so a character refused for the folder box is reported as
  // handled and goes no further.
  if (pelorn::ui::DropsPathChar(*this, pMsg, IDC_GEN_SESSION_FOLDER)) return TRUE;
  return CAdvPropertyPage::PreTranslateMessage(pMsg);
}
