#pragma once
// CFileManagerListCtrl: the list of the file manager pane. The host feeds in the entries of a
// remote folder one by one; the list shows them in six columns (name, size, type, modified,
// attributes, owner) with their icons, leaves out hidden names and ignored ones, sorts them
// and finds rows by name. Its rows and texts are kept in a pelorn::FileListModel; this class
// shows that model and keeps the view style and hidden-file setting in the registry.
#include <cstdint>
#include <string>

#include <pelorn/file_manager/FileListModel.h>
#include <pelorn/file_manager/FileManagerDropTarget.h>
#include <pelorn/file_manager/NameFilter.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/HostWindow.h>
#include <pelorn/platform/ui/ImageList.h>
#include <pelorn/platform/ui/Menu.h>
#include <pelorn/shared_ui/ZrThemeListCtrl.h>

#include <functional>
#include <map>
#include <unordered_map>
#include <optional>
#include <vector>

// The view commands of the platform.
inline constexpr UINT ID_VIEW_SMALLICON = 59408;
inline constexpr UINT ID_VIEW_LARGEICON = 59409;
inline constexpr UINT ID_VIEW_LIST = 59410;
inline constexpr UINT ID_VIEW_DETAILS = 59411;

// The list's context menu: submenu 29 of menu resource 375, and its commands.
inline constexpr UINT IDR_FILE_MANAGER_MENU = 375;
inline constexpr int kFileManagerContextSubMenu = 29;
inline constexpr UINT ID_FILE_MANAGER_COPY_PATH = 32861;
inline constexpr UINT ID_FILE_MANAGER_RENAME = 32862;
inline constexpr UINT ID_FILE_MANAGER_DELETE = 32863;
inline constexpr UINT ID_FILE_MANAGER_REFRESH = 32905;
inline constexpr UINT ID_FILE_MANAGER_DOWNLOAD = 32909;
inline constexpr UINT ID_FILE_MANAGER_STOP = 32910;
inline constexpr UINT ID_FILE_MANAGER_UPLOAD = 32913;
inline constexpr UINT ID_FILE_MANAGER_IGNORE_LIST = 32920;
inline constexpr UINT ID_FILE_MANAGER_SHOW_HIDDEN = 33099;
inline constexpr UINT ID_FILE_MANAGER_UPLOAD_FOLDER = 33101;
// Downloads the selected folders with all they hold, and the selected files beside them.
inline constexpr UINT ID_FILE_MANAGER_DOWNLOAD_FOLDERS = 33102;
// The list's own Ctrl+A (SelectAllEntries); no menu item has it.
inline constexpr UINT kSelectAllEntriesCommand = 33100;
// The delete question for several rows of a remote host (formatted with their number), and
// the message shown for a request whose names its text layout cannot carry.
inline constexpr UINT IDS_FILE_MANAGER_DELETE_QUESTION = 64235;
inline constexpr UINT IDS_FILE_MANAGER_NAME_NOT_SENT = 64236;
// The delete question for one row of a remote host (formatted with its name), and for one and
// for several rows of a host on this machine.
inline constexpr UINT IDS_FILE_MANAGER_DELETE_ONE_QUESTION = 64237;
inline constexpr UINT IDS_FILE_MANAGER_DELETE_LOCAL_QUESTION = 64238;
inline constexpr UINT IDS_FILE_MANAGER_DELETE_LOCAL_ONE_QUESTION = 64239;
// A new name that another row already has (formatted with the name).
inline constexpr UINT IDS_FILE_MANAGER_NAME_TAKEN = 64240;
// Dropped paths that are neither a file nor a folder (formatted with them, one a line).
inline constexpr UINT IDS_FILE_MANAGER_NOT_UPLOADED = 64241;

class PELORN_API CFileManagerListCtrl : public CZrThemeListCtrl {
 public:
  CFileManagerListCtrl();
  ~CFileManagerListCtrl() override;

  // --- Creation and host windows ----------------------------------------------------------
  // Reads the view style and hidden-file setting, clamps the style, adds the list's styles.
  virtual BOOL PreCreateWindow(DWORD& style);
  BOOL Create(CWnd* pParentWnd, UINT nID, HWND hCoreFrameWnd);
  BOOL InitHeaders();
  BOOL InitImageLists();
  void SetCoreFrameWnd(HWND hWnd) { m_hCoreFrameWnd = hWnd; }
  HWND GetCoreFrameWnd() const { return m_hCoreFrameWnd; }
  void SetViewerFrameWnd(HWND hWnd) { m_hViewerFrameWnd = hWnd; }
  HWND GetViewerFrameWnd() const { return m_hViewerFrameWnd; }
  // Whether the host serves the list from a server (the default) or from this machine: the
  // delete question names the server only for a remote host.
  void SetRemoteHost(BOOL bRemote) { m_bRemoteHost = bRemote ? 1 : 0; }
  BOOL IsRemoteHost() const { return m_bRemoteHost; }

  // --- Filling the list -------------------------------------------------------------------
  void ClearList();
  void SetCurrentFolderTitle(const std::u16string& path);
  int AddFolderUpItem();
  int AddFileItem(const std::u16string& name, sfx_attrs attrs);

  // --- Queries ----------------------------------------------------------------------------
  const char16_t* GetFileName(int nItem, int* pbFolder = nullptr, int* pbLink = nullptr) const;
  _RemoteFileData* GetFileItemDataByName(const std::u16string& name);
  int IsFolder(int nItem) const;
  int GetFileCount() const { return m_nItemCount; }
  std::uint64_t GetTotalFileSize() const { return m_nTotalSize; }
  std::uint64_t GetSelectedFileSize() const;
  BOOL GetFolderInfo(int& nFiles, int& nFolders, int& nLinks) const;
  std::u16string GetFileCHMODAttribute(int nItem) const;
  std::uint64_t GetFileSizeFromFullPath(const std::u16string& path) const;
  int FindItemCaseSensitive(const std::u16string& name) const;
  int FindItemWideCaseSensitive(const std::u16string& name) const;
  std::u16string GetSubItemWideText(int nItem, int nSubItem) const;
  int GetFocusedItem() const;
  int GetLastSelectedIndex() const { return m_nLastFocused; }
  int FocusOnItem() const { return m_bEditingLabel; }
  // Reads "FileManagerShowHiddenFile" afresh (default 1); the stored value when the key does
  // not open.
  int IsShowHiddenFile();
  int GetSortIndex() const { return m_nSortColumn; }
  void SetSortIndex(int nColumn) { m_nSortColumn = nColumn; }
  int GetSortDescent() const { return m_bSortDescending; }
  void SetSortDescent(int bDescending) { m_bSortDescending = bDescending; }
  UINT GetStyleID() const;
  int GetViewStyle() const { return m_nViewStyle; }
  int IsFolderShown() const { return m_bFolderShown; }
  const std::u16string& GetCurrentFolder() const { return m_strCurrentFolder; }

  // 1 when the name matches a rule of the ignore list.
  int IsRegExMatched(std::u16string name);

  // --- Changing rows and the view ---------------------------------------------------------
  void ChangeFileName(int nItem, const std::u16string& name);
  std::u16string QueryNewName(const std::u16string& base) const;
  std::u16string QueryNewFolderName() const { return QueryNewName(u"New Folder"); }
  void UnselectAllItems();
  // Ctrl+A: selects every row but the up entry "..", which names no entry of the folder (a
  // selection holding it could not be downloaded).
  void SelectAllEntries();
  void _SetSmallIconStyleHeader();
  void SetViewStyle(UINT nCommandID);
  void Sort(int nColumn);
  void Sort();
  void SetSortArrow(int nColumn, BOOL bDescending);
  static int CompareFileListFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
  // Removes a row and its record; FALSE for a row that does not exist.
  BOOL DeleteFileItem(int nItem);

  // The model behind the rows (read only; the list keeps it in step with its rows).
  const pelorn::FileListModel& Model() const { return m_model; }

  // --- Filter, ignored entries, refresh -------------------------------------------------------
  // Shows only the rows whose names hold `text` (without regard to case; the up entry stays),
  // in the order they are sorted; empty shows every row. Selection and focus stay with the
  // rows still shown. A listing of another folder starts without a filter.
  void SetFilter(const std::u16string& text);
  const std::u16string& GetFilter() const { return m_strFilter; }
  // The entries of the listing, and the rows shown of them (the up entry not counted).
  int GetListedCount() const;
  int GetShownCount() const;
  // The entries of this listing that the ignore list hides (or shows for a moment).
  int GetIgnoredCount() const { return m_model.IgnoredCount(); }
  // Shows the entries the ignore list hides until another folder is listed (or hides them
  // again), and asks the host to list the folder again.
  void ShowIgnoredForAMoment(BOOL bShow);
  BOOL IsShowingIgnored() const { return m_bShowIgnored; }
  // Told when the rows shown change as a whole (a listing sorted, a filter typed).
  void SetShownChangedListener(std::function<void()> listener) { m_shownChanged = std::move(listener); }

  // --- Requests to the host -----------------------------------------------------------------
  // Posted: operation 0 / "VC_WM_FILE_MANAGER_UPLOAD" / operation 11 to the core frame.
  void FileManagerRefresh();
  void FileManagerUpload();
  // Posts "VC_WM_FILE_MANAGER_UPLOAD" with kUploadChoosesFolder: the host asks for a folder.
  void FileManagerUploadFolder();
  void FileManagerStop();
  // Sends copy-data 5204 with the selected names (row order) joined by "|".
  void FileManagerDownload();
  // The same for a selection that holds folders (the up entry left out): the host copies each
  // folder with all it holds.
  void FileManagerDownloadFolders();
  // Posts operation 4 with an atom of the focused row's name.
  void FileManagerCopyPath();
  // Sends copy-data 5205 "old|new"; FALSE when nothing was sent.
  BOOL FileManagerRename(const std::u16string& oldName, const std::u16string& newName);
  // Asks (naming the entry when one is selected), then sends copy-data 5206 "files*folders"
  // and removes the selected rows.
  void FileManagerDelete();
  // Inverts and stores the hidden-file setting, then asks every list to be rebuilt.
  void FileManagerShowHiddenFile();
  // Runs the ignore list dialog; after OK every list is rebuilt.
  void FileManagerIgnoreList();
  // Sends copy-data 5203 with the paths that name existing files; TRUE when it was sent.
  BOOL UploadFiles(const std::vector<std::u16string>& paths);
  // Sends copy-data 5203 with the paths that name existing folders, for the host to copy with
  // all they hold (Upload Folder..., dropped folders); TRUE when it was sent.
  BOOL UploadFolders(const std::vector<std::u16string>& paths);
  // A message naming the paths that are neither a file nor a folder (nothing when there are
  // none): what a drop could not upload.
  void ReportNotUploaded(const std::vector<std::u16string>& paths);

  // --- Context menu and keys ------------------------------------------------------------------
  // Disables and checks the menu's items for the list's state.
  void PrepareContextMenu(CMenu& menu) const;
  // Carries out a command of the context menu; FALSE for a command the list does not know.
  BOOL OnFileManagerCommand(UINT nID);
  // Shows the context menu at a screen point and carries out the chosen command.
  void OnContextMenu(CWnd* pWnd, POINT point);
  // F5, Delete, F2 and Enter while no name is edited.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int IsEditingLabel() const { return m_bEditingLabel; }
  // Starts editing the focused row's name; FALSE when no row has the focus or it is refused.
  BOOL EditFocusedLabel();

  // The drop target registered for the list window.
  CFileManagerDropTarget m_DropTarget;

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // Opens the first selected folder row; FALSE when none is selected.
  BOOL OnDblClk();
  // TRUE refuses editing.
  BOOL OnBeginLabelEdit(const NMLVDISPINFO& info);
  // TRUE keeps the new text.
  BOOL OnEndLabelEdit(const NMLVDISPINFO& info);

 private:
  // Opens the settings key; `create` only for writing.
  static int OpenSettingsKey(class CRegistry& key, bool create);
  void ReadSettings();
  int InsertItemWithFileData(int nRow);
  int ImageOf(const pelorn::FileTypeInfo& type);
  int ImageOfIcon(const pelorn::FileTypeInfo& type);
  const _RemoteFileData* RecordOf(int nItem) const;
  int RowOfItem(int nItem) const;
  void PostOperation(UINT operation, LPARAM lParam = 0) const;
  // Posts an operation with an atom of `name`; nothing for a name no atom can hold.
  void PostOperationWithName(UINT operation, const std::u16string& name) const;
  // Sends a copy-data request to the core frame; a text that could not be built (a name
  // holding a separator) is refused with a message. FALSE when nothing was sent.
  BOOL SendRequest(UINT_PTR code, const std::optional<std::u16string>& text) const;
  // Sends copy-data 5203 with the paths for which `exists` is true; TRUE when it was sent.
  BOOL UploadExisting(const std::vector<std::u16string>& paths, int (*exists)(const std::u16string&));
  std::vector<int> SelectedItems() const;
  // The question asked before the rows of `files` and `folders` are deleted.
  std::u16string DeleteQuestion(const std::vector<std::u16string>& files,
                                const std::vector<std::u16string>& folders) const;

  // Rebuilds the rows from the model: those the filter passes, in the model's order, with
  // the selection, focus and top row kept by record.
  void ShowFilteredRows();
  bool PassesFilter(const _RemoteFileData& record) const;
  // What a listing of the same folder keeps: the selected names, the focused one, the top row.
  struct ViewPlace {
    std::u16string folder;
    std::vector<std::u16string> selected;
    std::u16string focused;
    std::u16string top;
  };
  ViewPlace CurrentPlace() const;
  void RestorePlace(const ViewPlace& place);
  void NotifyShownChanged() const;

  pelorn::FileListModel m_model;
  std::u16string m_strFilter;
  pelorn::NameFilter m_filter;
  int m_bShowIgnored = 0;
  std::u16string m_strIgnoredFolder;  // the folder whose ignored entries are shown
  // Kept by ClearList, given back when the same folder is sorted again.
  std::optional<ViewPlace> m_lastPlace;
  bool m_bRestorePending = false;
  bool m_bHasUpEntry = false;  // the listing has its up entry (wherever the sort put it)
  std::function<void()> m_shownChanged;
  int m_bShowHiddenFile = 1;
  int m_nViewStyle = 1;
  int m_bFolderShown = 0;
  std::u16string m_strCurrentFolder;
  int m_nSortMode = 0;
  int m_nItemCount = 0;
  std::uint64_t m_nTotalSize = 0;
  std::u16string m_szLocalFolder;
  int m_nSortColumn = 0;
  int m_bSortDescending = 0;
  int m_bFirstStyleChange = 1;
  int m_nLookupCursor = 0;
  int m_nLastFocused = -1;
  HWND m_hCoreFrameWnd = nullptr;
  HWND m_hViewerFrameWnd = nullptr;
  int m_bEditingLabel = 0;
  std::u16string m_strEditLabel;
  int m_bRemoteHost = 1;

  CImageList m_smallImages;
  CImageList m_largeImages;
  std::map<std::string, int> m_imageOfIcon;
  std::unordered_map<const pelorn::FileTypeInfo*, int> m_imageOfType;
};
