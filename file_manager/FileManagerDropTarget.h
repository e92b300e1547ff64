#pragma once
// CFileManagerDropTarget: takes local files and folders dropped on the file list or on its
// pane and hands them to the list as an upload (the files as one request, the folders as
// another). While files are dragged over the list, the folder row under the pointer is
// highlighted; a drop onto a folder row uploads nothing.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/DropTarget.h>

class CFileManagerListCtrl;

class PELORN_API CFileManagerDropTarget : public CFileDropTarget {
 public:
  // `list` is the list the files are uploaded through (the pane's list for the pane's target).
  explicit CFileManagerDropTarget(CFileManagerListCtrl* list = nullptr) : m_pList(list) {}
  void SetList(CFileManagerListCtrl* list) { m_pList = list; }

  DROPEFFECT OnDragOver(CWnd* pWnd, const std::vector<std::u16string>& files, DWORD dwKeyState,
                        POINT point) override;
  // TRUE only when an upload request was sent.
  BOOL OnDrop(CWnd* pWnd, const std::vector<std::u16string>& files, DROPEFFECT effect,
              POINT point) override;
  void OnDragLeave(CWnd* pWnd) override;

  int m_nDropItem = -1;      // row under the pointer during the drag; -1 none
  int m_nPrevDropItem = -1;  // row that carries the drop highlight; -1 none

 private:
  bool IsList(const CWnd* pWnd) const;
  void ClearHighlight(int nItem);
  CFileManagerListCtrl* m_pList;
};
