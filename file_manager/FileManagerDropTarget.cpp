#include <pelorn/file_manager/FileManagerDropTarget.h>

#include <pelorn/file_manager/FileManagerListCtrl.h>

bool CFileManagerDropTarget::IsList(const CWnd* pWnd) const {
  return m_pList && pWnd == static_cast<const CWnd*>(m_pList);
}

void CFileManagerDropTarget::ClearHighlight(int nItem) {
  // The mask limits the change to the drop highlight, so selection and focus stay.
  if (m_pList && nItem >= 0) m_pList->SetItemState(nItem, 0, LVIS_DROPHILITED);
}

DROPEFFECT CFileManagerDropTarget::OnDragOver(CWnd* pWnd, const std::vector<std::u16string>& files, DWORD,
                                              POINT point) {
  if (files.empty() || !m_pList || !pWnd) return DROPEFFECT_NONE;
  if (!IsList(pWnd)) return pWnd == m_pList->GetParent() ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  m_nDropItem = m_pList->HitTest(point);
  const bool folder = m_nDropItem >= 0 && m_pList->IsFolder(m_nDropItem);
  if (folder) m_pList->SetItemState(m_nDropItem, LVIS_DROPHILITED, LVIS_DROPHILITED);
  if (m_nDropItem != m_nPrevDropItem) {
    ClearHighlight(m_nPrevDropItem);
    // Moving from folder row 2 to file row 5 clears row 2 and stores -1, since row 5 has no
    // highlight.
    m_nPrevDropItem = folder ? m_nDropItem : -1;
  }
  return DROPEFFECT_COPY;
}

void CFileManagerDropTarget::OnDragLeave(CWnd*) {
  ClearHighlight(m_nDropItem);
  ClearHighlight(m_nPrevDropItem);
  m_nDropItem = m_nPrevDropItem = -1;
}

BOOL CFileManagerDropTarget::OnDrop(CWnd* pWnd, const std::vector<std::u16string>& files, DROPEFFECT, POINT) {
  // A drop on the pane around the list is taken without an upload: no effect to report.
  if (!IsList(pWnd)) return FALSE;
  const bool onFolder = m_nDropItem >= 0 && m_pList->IsFolder(m_nDropItem);
  BOOL sent = FALSE;
  if (!files.empty() && !onFolder) {
    // The files as one upload, the folders as another (each copied with all it holds), and
    // anything else named: a drop never ignores a path silently.
    const BOOL sentFiles = m_pList->UploadFiles(files);
    const BOOL sentFolders = m_pList->UploadFolders(files);
    sent = sentFiles || sentFolders;
    m_pList->ReportNotUploaded(files);
  }
  OnDragLeave(pWnd);
  return sent;
}
