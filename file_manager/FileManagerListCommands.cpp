// The file list's commands: the context menu, the keys, name editing, opening folders and
// dragging rows out. Every action becomes a message or a copy-data request to the host's
// windows; the list changes itself only where the user must see the result at once.
#include "FileManagerListCtrl.h"

#include <pelorn/file_manager/FileListText.h>
#include <pelorn/file_manager/FileManagerIgnoreDlg.h>
#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/VirtualKeys.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/shared_ui/PopupMenu.h>

namespace {

// Function key codes run in sequence from VK_F1, so F2 is one above it and F5 four above it.
constexpr unsigned short kKeyF2 = VK_F1 + 1;
constexpr unsigned short kKeyF5 = VK_F1 + 4;

const pelorn::DefaultStrings kStrings{
    {IDS_FILE_MANAGER_DELETE_QUESTION, u"Delete the %d selected items from the server?"},
    {IDS_FILE_MANAGER_DELETE_ONE_QUESTION, u"Delete \"%s\" from the server?"},
    {IDS_FILE_MANAGER_DELETE_LOCAL_QUESTION, u"Delete the %d selected items?"},
    {IDS_FILE_MANAGER_DELETE_LOCAL_ONE_QUESTION, u"Delete \"%s\"?"},
    {IDS_FILE_MANAGER_NAME_TAKEN, u"This folder already holds an entry named \"%s\". Please choose another name."},
    {IDS_FILE_MANAGER_NAME_NOT_SENT,
     u"A name holds \"|\" or \"*\", which the request to the session cannot carry. Nothing was sent."},
    {IDS_FILE_MANAGER_NOT_UPLOADED, u"Not uploaded, as it is neither a file nor a folder (or is gone):\n%s"},
};

// The default context menu: the list's menu is the 30th popup of its menu resource.
ResourceMenuItem Popup(std::vector<ResourceMenuItem> children, std::u16string text = u"") {
  // Without a text this makes an unnamed popup, which DefaultMenu uses as a filler.
  ResourceMenuItem item;
  item.kind = ResourceMenuItem::Popup;
  item.text = std::move(text);
  item.children = std::move(children);
  return item;
}
ResourceMenuItem Command(unsigned id, std::u16string text) {
  ResourceMenuItem item;
  item.id = id;
  item.text = std::move(text);
  return item;
}
ResourceMenuItem Separator() {
  ResourceMenuItem item;
  item.kind = ResourceMenuItem::Separator;
  return item;
}

// The up entry names the parent folder, not an entry of the listed one: it is opened, but
// never downloaded, renamed or deleted (a selection of all rows holds it).
bool IsUpEntryName(const char16_t* name) { return name && std::u16string_view(name) == u".."; }

// Registers the default menu from its constructor, so the one static object below does the work
// during static initialization, before main runs.
struct DefaultMenu {
  DefaultMenu() {
    // The context menu is found by its position, so empty popups fill the places before it. With
    // an index of 2, two fillers would take places 0 and 1 and the real popup would land at 2.
    std::vector<ResourceMenuItem> popups(kFileManagerContextSubMenu, Popup({}));
    popups.push_back(Popup({
        Command(ID_FILE_MANAGER_DOWNLOAD, u"&Download"),
        Command(ID_FILE_MANAGER_UPLOAD, u"&Upload..."),
        Command(ID_FILE_MANAGER_UPLOAD_FOLDER, u"Upload &Folder..."),
        Command(ID_FILE_MANAGER_DOWNLOAD_FOLDERS, u"Do&wnload Folders"),
        Separator(),
        Command(ID_FILE_MANAGER_COPY_PATH, u"Copy &Path"),
        Command(ID_FILE_MANAGER_RENAME, u"Re&name\tF2"),
        Command(ID_FILE_MANAGER_DELETE, u"De&lete\tDel"),
        Separator(),
        Command(ID_FILE_MANAGER_REFRESH, u"&Refresh\tF5"),
        Command(ID_FILE_MANAGER_STOP, u"&Stop"),
        Separator(),
        Command(ID_FILE_MANAGER_SHOW_HIDDEN, u"Show &Hidden Files"),
        Command(ID_FILE_MANAGER_IGNORE_LIST, u"&Ignore List..."),
        Separator(),
        Popup({Command(ID_VIEW_LARGEICON, u"Lar&ge Icons"), Command(ID_VIEW_SMALLICON, u"S&mall Icons"),
               Command(ID_VIEW_LIST, u"&List"), Command(ID_VIEW_DETAILS, u"&Details")},
              u"&View"),
    }, u"File Manager"));
    AfxGetDefaultResourceModule().AddMenu(IDR_FILE_MANAGER_MENU, std::move(popups));
  }
};
const DefaultMenu kDefaultMenu;

}  // namespace

// --- Requests ---------------------------------------------------------------------------------

void CFileManagerListCtrl::PostOperation(UINT operation, LPARAM lParam) const {
  ::PostMessage(m_hCoreFrameWnd, pelorn::FileManagerOpMessage(), operation, lParam);
}

// Sends a name along with a posted message. A posted message cannot point at a local string, since
// it is handled after this method has returned, so the name travels as a global atom in lParam.
// GlobalAddAtomW takes at most 255 characters and returns 0 for a longer name, in which case
// nothing is posted.
void CFileManagerListCtrl::PostOperationWithName(UINT operation, const std::u16string& name) const {
  if (!IsWindow(m_hCoreFrameWnd)) return;
  // A name longer than an atom holds is not sent cut: the host would act on another entry.
  const ATOM atom = GlobalAddAtomW(name.c_str());
  if (atom == 0) return;
  // A failed post leaves nobody to receive the atom, so it is released here. After a successful
  // post it must stay alive for the receiver.
  if (!::PostMessage(m_hCoreFrameWnd, pelorn::FileManagerOpMessage(), operation, atom)) GlobalDeleteAtom(atom);
}

// Common exit of the download, upload, rename and delete requests. No text at all means that a
// name cannot be carried, and the user is told so; an empty text means there is nothing to send,
// and that ends quietly. TRUE says that the request was handed over, not that the host carried it
// out.
BOOL CFileManagerListCtrl::SendRequest(UINT_PTR code, const std::optional<std::u16string>& text) const {
  if (!m_hCoreFrameWnd) return FALSE;
  if (!text) {
    AfxMessageBox(AfxLoadString(IDS_FILE_MANAGER_NAME_NOT_SENT), MB_OK | MB_ICONWARNING,
                  const_cast<CFileManagerListCtrl*>(this));
    return FALSE;
  }
  if (text->empty()) return FALSE;
  // Copy-data is sent, not posted, so the local text stays alive for the length of the call.
  SendCopyDataText(m_hCoreFrameWnd, nullptr, code, *text);
  return TRUE;
}

// Gathers the indexes in ascending order. Each search starts after the row found last, and -1
// starts it before the first row. The callers work on this copy, so they may change the list while
// they go through it.
std::vector<int> CFileManagerListCtrl::SelectedItems() const {
  std::vector<int> items;
  for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED)) items.push_back(i);
  return items;
}

void CFileManagerListCtrl::FileManagerRefresh() { PostOperation(pelorn::kOpRefresh); }

void CFileManagerListCtrl::FileManagerUpload() {
  ::PostMessage(m_hCoreFrameWnd, pelorn::FileManagerUploadMessage(), 0, 0);
}

void CFileManagerListCtrl::FileManagerUploadFolder() {
  ::PostMessage(m_hCoreFrameWnd, pelorn::FileManagerUploadMessage(), pelorn::kUploadChoosesFolder, 0);
}

void CFileManagerListCtrl::FileManagerStop() { PostOperation(pelorn::kOpStop); }

// Sends the selected names, files and folders alike, as one request. If just the up entry is
// selected, no names remain to be joined.
void CFileManagerListCtrl::FileManagerDownload() {
  if (!m_hCoreFrameWnd) return;
  std::vector<std::u16string> names;
  for (int i : SelectedItems())
    if (const char16_t* name = GetFileName(i); name && !IsUpEntryName(name)) names.emplace_back(name);
  SendRequest(pelorn::kRequestDownload, pelorn::JoinRequestNames(names));
}

// The same request: the host copies a folder it is sent with all it holds.
void CFileManagerListCtrl::FileManagerDownloadFolders() { FileManagerDownload(); }

// Works on the focused row, not on the selection. The up entry is not left out here, so its name
// ".." can be sent as well.
void CFileManagerListCtrl::FileManagerCopyPath() {
  const int focused = GetFocusedItem();
  if (const char16_t* name = focused >= 0 ? GetFileName(focused) : nullptr)
    PostOperationWithName(pelorn::kOpCopyPath, name);
}

// Sends the request without touching the row; OnEndLabelEdit changes the row after this returns
// TRUE.
BOOL CFileManagerListCtrl::FileManagerRename(const std::u16string& oldName, const std::u16string& newName) {
  return SendRequest(pelorn::kRequestRename, pelorn::RenameRequestText(oldName, newName));
}

// Asks, sends the request and then removes the rows at once, without waiting for an answer from
// the host. Files and folders are kept apart because the request text takes them as two lists,
// while rows holds the indexes of both for the removal.
void CFileManagerListCtrl::FileManagerDelete() {
  if (!m_hCoreFrameWnd) return;
  std::vector<std::u16string> files;
  std::vector<std::u16string> folders;
  std::vector<int> rows;
  for (int i : SelectedItems()) {
    int folder = 0;
    const char16_t* name = GetFileName(i, &folder);
    if (!name || IsUpEntryName(name)) continue;
    (folder ? folders : files).emplace_back(name);
    rows.push_back(i);
  }
  if (rows.empty()) return;
  // The text is built before the question is asked. If a name cannot be carried, the question is
  // skipped and SendRequest shows its warning, so nobody confirms a deletion that could not be
  // sent.
  const std::optional<std::u16string> text = pelorn::DeleteRequestText(files, folders);
  if (text && AfxMessageBox(DeleteQuestion(files, folders), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, this) != IDYES) return;
  // When the request was not sent, the rows have to stay, as the entries still exist.
  if (!SendRequest(pelorn::kRequestDelete, text)) return;
  // From the last row back, so the indexes of the rows still to remove stay right.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) DeleteFileItem(*it);
}

// One entry is asked about by name, several by their count; whether the list shows a remote host
// picks the wording. The caller makes sure that there is at least one entry, since front() on two
// empty lists would be undefined.
std::u16string CFileManagerListCtrl::DeleteQuestion(const std::vector<std::u16string>& files,
                                                    const std::vector<std::u16string>& folders) const {
  const std::size_t count = files.size() + folders.size();
  if (count == 1) {
    const std::u16string& name = files.empty() ? folders.front() : files.front();
    return csFmt(AfxLoadString(m_bRemoteHost ? IDS_FILE_MANAGER_DELETE_ONE_QUESTION
                                             : IDS_FILE_MANAGER_DELETE_LOCAL_ONE_QUESTION),
                 pelorn::NameForMessage(name));
  }
  // The %d of the format reads an int, so the size_t count is converted first.
  return csFmt(AfxLoadString(m_bRemoteHost ? IDS_FILE_MANAGER_DELETE_QUESTION : IDS_FILE_MANAGER_DELETE_LOCAL_QUESTION),
               static_cast<int>(count));
}

// The flag turns only if the settings can be written, because ClearList reads it back from there
// for the next listing. The refreshes are posted in either case, one to this list's host and one
// to the viewer frame for the other lists.
void CFileManagerListCtrl::FileManagerShowHiddenFile() {
  CRegistry key;
  if (OpenSettingsKey(key, true)) {
    m_bShowHiddenFile = m_bShowHiddenFile ? 0 : 1;
    key.SetValue(u"FileManagerShowHiddenFile", m_bShowHiddenFile);
  }
  PostOperation(pelorn::kOpRefresh);
  ::PostMessage(m_hViewerFrameWnd, pelorn::FileManagerAllRefreshMessage(), 0, 0);
}

void CFileManagerListCtrl::FileManagerIgnoreList() {
  // The host window is passed as the dialog's parent if it is a CWnd; otherwise the cast gives
  // null.
  CFileManagerIgnoreDlg dialog(dynamic_cast<CWnd*>(m_hCoreFrameWnd));
  if (dialog.DoModal() != IDOK) return;
  PostOperation(pelorn::kOpRefresh);
  ::PostMessage(m_hViewerFrameWnd, pelorn::FileManagerAllRefreshMessage(), 0, 0);
}

// Takes a mixed list of paths and sends the files in it; UploadFolders does the same for the
// folders. A caller can pass both the same paths and then let ReportNotUploaded name those that
// neither took.
BOOL CFileManagerListCtrl::UploadFiles(const std::vector<std::u16string>& paths) {
  return UploadExisting(paths, DoesFileExist);
}

// Gathers the paths that are neither a file nor a folder into one message, a line for each, and
// stays silent if there are none.
void CFileManagerListCtrl::ReportNotUploaded(const std::vector<std::u16string>& paths) {
  std::u16string names;
  for (const std::u16string& path : paths)
    if (!DoesFileExist(path) && !DoesFolderExist(path)) names += (names.empty() ? u"" : u"\n") + pelorn::NameForMessage(path);
  if (!names.empty()) AfxMessageBox(csFmt(AfxLoadString(IDS_FILE_MANAGER_NOT_UPLOADED), names), MB_OK | MB_ICONWARNING, this);
}

BOOL CFileManagerListCtrl::UploadFolders(const std::vector<std::u16string>& paths) {
  return UploadExisting(paths, DoesFolderExist);
}

// Keeps the paths that pass the given check and sends them as one request. FALSE can mean that
// none passed, that there is no host, or that a name could not be carried; only the last shows a
// message here.
BOOL CFileManagerListCtrl::UploadExisting(const std::vector<std::u16string>& paths,
                                          int (*exists)(const std::u16string&)) {
  std::vector<std::u16string> existing;
  for (const std::u16string& path : paths)
    if (exists(path)) existing.push_back(path);
  if (existing.empty() || !m_hCoreFrameWnd) return FALSE;
  return SendRequest(pelorn::kRequestUpload, pelorn::JoinRequestNames(existing));
}

// --- Context menu -----------------------------------------------------------------------------

void CFileManagerListCtrl::PrepareContextMenu(CMenu& menu) const {
  const UINT selected = GetSelectedCount();
  bool folderSelected = false;
  bool entryFolderSelected = false;  // a folder of the listing, not the up entry
  // Two flags are needed because the up entry counts as a folder when it blocks the plain
  // download, but is nothing that a folder download could fetch.
  for (int i : SelectedItems()) {
    folderSelected = folderSelected || IsFolder(i);
    entryFolderSelected = entryFolderSelected || (IsFolder(i) && !IsUpEntryName(GetFileName(i)));
  }
  auto enable = [&menu](UINT id, bool on) { menu.EnableMenuItem(id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
  // With one file and one folder selected, Download is grey and Download Folders is enabled, and
  // that command then sends both names.
  enable(ID_FILE_MANAGER_DOWNLOAD, selected > 0 && !folderSelected);
  enable(ID_FILE_MANAGER_DOWNLOAD_FOLDERS, entryFolderSelected);
  enable(ID_FILE_MANAGER_COPY_PATH, selected == 1);
  // Enabled for several selected rows too, although the command edits the name of the focused row
  // alone.
  enable(ID_FILE_MANAGER_RENAME, selected > 0);
  enable(ID_FILE_MANAGER_DELETE, selected > 0);
  enable(ID_FILE_MANAGER_STOP, m_bFolderShown != 0);
  enable(ID_FILE_MANAGER_UPLOAD, m_bFolderShown != 0);
  enable(ID_FILE_MANAGER_UPLOAD_FOLDER, m_bFolderShown != 0);
  menu.CheckMenuItem(ID_FILE_MANAGER_SHOW_HIDDEN, MF_BYCOMMAND | (m_bShowHiddenFile ? MF_CHECKED : MF_UNCHECKED));
  // The loop sets or clears the mark on all four view commands, so the mark of the former view
  // goes away.
  const UINT style = GetStyleID();
  for (UINT id : {ID_VIEW_SMALLICON, ID_VIEW_LARGEICON, ID_VIEW_LIST, ID_VIEW_DETAILS})
    menu.CheckMenuItem(id, MF_BYCOMMAND | (id == style ? MF_CHECKED : MF_UNCHECKED));
}

// Runs a command chosen from the menu. FALSE tells the caller that the id is not one of the list's
// own.
BOOL CFileManagerListCtrl::OnFileManagerCommand(UINT nID) {
  switch (nID) {
    case ID_FILE_MANAGER_DOWNLOAD: FileManagerDownload(); return TRUE;
    case ID_FILE_MANAGER_COPY_PATH: FileManagerCopyPath(); return TRUE;
    // This only opens the name editor; the request follows from OnEndLabelEdit once the new name
    // is accepted.
    case ID_FILE_MANAGER_RENAME: EditFocusedLabel(); return TRUE;
    case ID_FILE_MANAGER_DELETE: FileManagerDelete(); return TRUE;
    case ID_FILE_MANAGER_REFRESH: FileManagerRefresh(); return TRUE;
    case ID_FILE_MANAGER_STOP: FileManagerStop(); return TRUE;
    case ID_FILE_MANAGER_UPLOAD: FileManagerUpload(); return TRUE;
    case ID_FILE_MANAGER_UPLOAD_FOLDER: FileManagerUploadFolder(); return TRUE;
    case ID_FILE_MANAGER_DOWNLOAD_FOLDERS: FileManagerDownloadFolders(); return TRUE;
    case ID_FILE_MANAGER_IGNORE_LIST: FileManagerIgnoreList(); return TRUE;
    case ID_FILE_MANAGER_SHOW_HIDDEN: FileManagerShowHiddenFile(); return TRUE;
    case ID_VIEW_SMALLICON:
    case ID_VIEW_LARGEICON:
    case ID_VIEW_LIST:
    case ID_VIEW_DETAILS: SetViewStyle(nID); return TRUE;
    default: return FALSE;
  }
}

void CFileManagerListCtrl::OnContextMenu(CWnd*, POINT point) {
  CPopupMenu menu(IDR_FILE_MANAGER_MENU, kFileManagerContextSubMenu);
  // An empty menu means that there is no popup at that place, so nothing is shown.
  if (menu.GetMenuItemCount() == 0) return;
  PrepareContextMenu(menu);
  // With TPM_RETURNCMD the call returns the chosen id instead of sending WM_COMMAND, and 0 if the
  // menu was dismissed. That is why the command is run directly below.
  const UINT chosen = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this));
  if (chosen != 0) OnFileManagerCommand(chosen);
}

// The mask limits the change to the selected bit, so the focus stays where it is. The up entry is
// given a 0 for that bit, which also deselects it if it was selected before.
void CFileManagerListCtrl::SelectAllEntries() {
  for (int i = 0; i < GetItemCount(); ++i)
    SetItemState(i, IsUpEntryName(GetFileName(i)) ? 0 : LVIS_SELECTED, LVIS_SELECTED);
}

LRESULT CFileManagerListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // This command comes from the Ctrl+A accelerator that Create sets up.
  if (message == WM_COMMAND && LOWORD(wParam) == kSelectAllEntriesCommand) {
    SelectAllEntries();
    return 0;
  }
  if (message == WM_CONTEXTMENU) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // A context menu asked for by key carries -1 in place of a position, which would otherwise be
    // read as the point (-1, -1).
    if (lParam == -1) GetCursorPos(&point);  // from the keyboard: at the pointer
    OnContextMenu(dynamic_cast<CWnd*>(reinterpret_cast<IHostWindow*>(wParam)), point);
    return 0;
  }
  return CZrThemeListCtrl::WindowProc(message, wParam, lParam);
}

// --- Keys, double-click, sorting, name editing, dragging out -----------------------------------

BOOL CFileManagerListCtrl::EditFocusedLabel() {
  const int focused = GetFocusedItem();
  if (focused < 0) return FALSE;
  // A list view must have the focus before a label can be edited.
  SetFocus();
  // This leads to LVN_BEGINLABELEDIT, so OnBeginLabelEdit can still refuse the row.
  return EditLabel(focused);
}

// Handles the list's keys before they are dispatched. While a name is being edited they go to the
// base class instead, since Delete has to erase a character there and not the selected files. A
// key that finds nothing to act on, such as Return on a file, also reaches the base class.
BOOL CFileManagerListCtrl::PreTranslateMessage(MSG* pMsg) {
  if (!pMsg || pMsg->message != WM_KEYDOWN || m_bEditingLabel) return CZrThemeListCtrl::PreTranslateMessage(pMsg);
  switch (pMsg->wParam) {
    case kKeyF5:
      FileManagerRefresh();
      return TRUE;
    case VK_DELETE:
      FileManagerDelete();
      return TRUE;
    case kKeyF2:
      if (GetFocusedItem() < 0) break;
      EditFocusedLabel();
      return TRUE;
    case VK_RETURN: {
      const int focused = GetFocusedItem();
      if (focused < 0 || !IsFolder(focused)) break;
      PostOperationWithName(pelorn::kOpOpenFolder, GetFileName(focused));
      return TRUE;
    }
    default:
      break;
  }
  return CZrThemeListCtrl::PreTranslateMessage(pMsg);
}

// Opens the first selected folder in row order and stops, so one double-click opens one folder.
// With no folder selected, FALSE lets OnChildNotify pass the double-click on to the base class.
BOOL CFileManagerListCtrl::OnDblClk() {
  for (int i : SelectedItems()) {
    if (!IsFolder(i)) continue;
    PostOperationWithName(pelorn::kOpOpenFolder, GetFileName(i));
    return TRUE;
  }
  return FALSE;
}

// The answer follows the list view's convention for this notification: TRUE forbids the edit and
// FALSE allows it.
BOOL CFileManagerListCtrl::OnBeginLabelEdit(const NMLVDISPINFO& info) {
  const char16_t* name = GetFileName(info.item.iItem);
  if (!name || IsUpEntryName(name)) return TRUE;
  // Set once the edit is certain to be allowed, because OnEndLabelEdit is what clears it again.
  m_bEditingLabel = 1;
  CEdit* edit = GetEditControl();
  m_strEditLabel = edit ? edit->GetWindowTextString() : std::u16string(name);
  // Select the base name, so that typing keeps the extension.
  const std::size_t dot = m_strEditLabel.rfind(u'.');
  if (edit && dot != std::u16string::npos && dot > 0) edit->SetSel(0, static_cast<int>(dot));
  return FALSE;
}

// TRUE lets the new name stand and FALSE puts the old one back. The checks run from the harmless
// cases to the ones with a message: cancelled, empty or unchanged, taken, invalid, not sendable.
BOOL CFileManagerListCtrl::OnEndLabelEdit(const NMLVDISPINFO& info) {
  // Cleared before any return, even for a cancelled edit; otherwise the list's keys would stay
  // switched off.
  m_bEditingLabel = 0;
  if (!info.item.pszText) return FALSE;  // cancelled
  std::u16string text(info.item.pszText);
  if (text.size() > 32767) text.resize(32767);
  const char16_t* current = GetFileName(info.item.iItem);
  // An unchanged name ends here, before the search for taken names, which would find the row
  // itself.
  if (!current || text.empty() || text == current) return FALSE;
  // A row the filter leaves out holds its name all the same: a rename onto it could replace it.
  if (FindItemWideCaseSensitive(text) >= 0 || (!m_filter.Empty() && m_model.FindExact(text) >= 0)) {
    AfxMessageBox(csFmt(AfxLoadString(IDS_FILE_MANAGER_NAME_TAKEN), pelorn::NameForMessage(text)), MB_OK | MB_ICONWARNING,
                  this);
    return FALSE;
  }
  if (!IsValidFileName(text)) {
    ShowInvalidFileNameMessage();
    return FALSE;
  }
  const std::u16string oldName(current);
  // Sent before the row changes: a name the request cannot carry leaves the old one.
  if (!FileManagerRename(oldName, text)) return FALSE;
  ChangeFileName(info.item.iItem, text);
  return TRUE;
}

BOOL CFileManagerListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_NOTIFY && lParam) {
    // The notification structures used below begin with an NMHDR, so the code can be read first
    // and lParam cast to the matching type afterwards.
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    switch (header->code) {
      case LVN_ITEMCHANGED:
        m_nLastFocused = GetFocusedItem();
        // The base class still gets this notification, unlike those that return TRUE.
        break;
      case NM_DBLCLK:
        if (OnDblClk()) {
          if (pResult) *pResult = 0;
          return TRUE;
        }
        break;
      case NM_RCLICK: {
        POINT point;
        GetCursorPos(&point);
        OnContextMenu(this, point);
        if (pResult) *pResult = 0;
        return TRUE;
      }
      case LVN_BEGINLABELEDIT:
        // The handler's answer is passed through pResult, since the return value of this method
        // only says that the notification was dealt with.
        if (pResult) *pResult = OnBeginLabelEdit(*reinterpret_cast<const NMLVDISPINFO*>(lParam));
        return TRUE;
      case LVN_ENDLABELEDIT:
        if (pResult) *pResult = OnEndLabelEdit(*reinterpret_cast<const NMLVDISPINFO*>(lParam));
        return TRUE;
      case LVN_COLUMNCLICK:
        // A click on a column's header sorts by it; a second click turns the order round.
        Sort(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
        if (pResult) *pResult = 0;
        return TRUE;
      case LVN_BEGINDRAG:
        // Rows dragged out of the list are downloaded (the host asks where to).
        if (GetItemState(reinterpret_cast<const NMLISTVIEW*>(lParam)->iItem, LVIS_SELECTED)) FileManagerDownload();
        // The drag sends the whole selection, not just the row under the pointer, and a drag from
        // an unselected row sends nothing.
        if (pResult) *pResult = 0;
        return TRUE;
      default:
        break;
    }
  }
  return CZrThemeListCtrl::OnChildNotify(message, wParam, lParam, pResult);
}
