#pragma once
// CFileManagerListCtrl: the list of the file manager pane. The host feeds in the entries of a
// remote folder one by one; the list shows them in six columns (name, size, type, modified,
// attributes, owner) with their icons, leaves out hidden names and ignored ones, sorts them
// and finds rows by name. Its rows and texts are kept in a pelorn::FileListModel; this class
// shows that model and keeps the view style and hidden-file setting in the registry.
#include <cstdint>
#include <string>

#include <pelorn/file_manager/FileListModel.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/HostWindow.h>
#include <pelorn/platform/ui/ImageList.h>
#include <pelorn/shared_ui/ZrThemeListCtrl.h>

#include <map>

// The view commands of the platform.
inline constexpr UINT ID_VIEW_SMALLICON = 59408;
inline constexpr UINT ID_VIEW_LARGEICON = 59409;
inline constexpr UINT ID_VIEW_LIST = 59410;
inline constexpr UINT ID_VIEW_DETAILS = 59411;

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

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

 private:
  // Opens the settings key; `create` only for writing.
  static int OpenSettingsKey(class CRegistry& key, bool create);
  void ReadSettings();
  int InsertItemWithFileData(int nRow);
  int ImageOf(const pelorn::FileTypeInfo& type);
  const _RemoteFileData* RecordOf(int nItem) const;
  int RowOfItem(int nItem) const;

  pelorn::FileListModel m_model;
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

  CImageList m_smallImages;
  CImageList m_largeImages;
  std::map<std::string, int> m_imageOfIcon;
};
