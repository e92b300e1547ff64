#pragma once
// CFileManagerWrapper: the window the host puts in its file manager pane. It holds the file
// list above a thin progress bar for the running transfer. While the host hides the list
// (no session browses a folder), the pane shows a hint on the theme's list background and
// passes a double-click on to both host windows.
#include <cstdint>
#include <string>

#include <pelorn/file_manager/FileManagerDropTarget.h>
#include <pelorn/file_manager/FileManagerListCtrl.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ProgressCtrl.h>
#include <pelorn/platform/ui/Wnd.h>

class QFont;
class QLabel;
class QLineEdit;
class QPainter;
class QToolButton;

// Child controls of the pane, and the hint it shows while the list is hidden. Over the list a
// filter box comes up with Ctrl+F or when a name is typed in the list; below it a line says
// how many rows the filter shows and how many entries the ignore list hides.
inline constexpr UINT IDC_FILE_MANAGER_LIST = 126;
inline constexpr UINT IDC_FILE_MANAGER_PROGRESS = 127;
inline constexpr UINT IDS_FILE_MANAGER_HINT = 64251;

class PELORN_API CFileManagerWrapper : public CWnd {
 public:
  CFileManagerWrapper();
  ~CFileManagerWrapper() override;

  // Creates the pane as child `nID` of `pParentWnd` (a window of its own without a parent),
  // with the list (no core frame yet) and the hidden progress bar. FALSE when the pane, the
  // list or the bar cannot be created.
  BOOL Create(CWnd* pParentWnd, UINT nID);

  void ShowFMListCtrl(BOOL bShow);
  BOOL IsShowFMListCtrl() const { return m_bShowList; }
  // Shows or hides the 4-pixel bar below the list; hidden, the list takes the whole height.
  void ShowProgressCtrl(BOOL bShow);
  BOOL IsShowProgressCtrl() const { return m_bShowProgress; }
  // Shows the bar at `nPos` (0 forgets the last position and leaves the bar where it is).
  void SetProgress(int nPos);
  // Shows the transfer of `path` (a remote path of the listed folder) at `transferred` bytes
  // as a percentage of the file's listed size (100 for a size of 0 or an unlisted file). The
  // size is looked up only when the path changes, the bar moved only when the percentage does.
  void SetProgressBySize(const std::u16string& path, std::uint64_t transferred);
  // The hint's font (not owned; null: the default user-interface font); repaints at once.
  void SetFontRef(const QFont* pFont);

  // The position last given to the bar (for the host's status and for tests).
  std::uint64_t GetLastProgress() const { return m_nLastProgress; }

  // The filter box: shown with the keyboard focus in it (Ctrl+F), or closed, its filter
  // cleared and the focus back in the list (Escape).
  void OpenFilter();
  void CloseFilter();
  QLineEdit* FilterBox() const { return m_filterBox; }
  // The line below the list ("3 of 120 shown", "12 hidden by the ignore list"), and its
  // button that shows the ignored entries for a moment or hides them again.
  QLabel* StatusLine() const { return m_status; }
  QToolButton* IgnoredButton() const { return m_ignoredButton; }

  void OnSize(UINT nType, int cx, int cy) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Paints the hint while the list is hidden; FALSE when it drew nothing.
  BOOL OnEraseBkgnd(QPainter* pDC);
  void OnLButtonDblClk(UINT nFlags, POINT point);

  CFileManagerListCtrl m_wndList;
  CProgressCtrl m_wndProgress;
  CFileManagerDropTarget m_DropTarget;

 private:
  void MoveWindow(int cx, int cy);
  void CreateFilterControls();
  // The status line and the filter box after the rows shown changed.
  void UpdateStatus();
  void Relayout();

  BOOL m_bShowProgress = 0;
  BOOL m_bShowList = 1;
  std::u16string m_strProgressFile;
  std::uint64_t m_nProgressFileSize = 0;
  std::uint64_t m_nLastProgress = 0;
  const QFont* m_pFont = nullptr;
  QLineEdit* m_filterBox = nullptr;  // children of the pane's widget
  QLabel* m_status = nullptr;
  QToolButton* m_ignoredButton = nullptr;
};
