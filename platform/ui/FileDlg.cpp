/*
 * Collects the settings of an open or save dialog and passes them to PromptFiles as one request.
 * DoModal then stores the chosen paths and filter index, which the getters read. The two derived
 * classes differ only in the save flag and their default arguments.
 */
#include <pelorn/platform/ui/FileDlg.h>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/Wnd.h>

CFileDlg::CFileDlg(bool save, CWnd* pParentWnd, const std::u16string& initialPath,
                   const std::u16string& defExt, DWORD flags, UINT nIDFilter)
    : m_bSave(save),
      m_pParentWnd(pParentWnd),
      m_strDefExt(defExt),
      m_strInitialPath(initialPath),
      m_dwFlags(flags) {
  // Number 0 means no filter text, so nothing is loaded and m_strFilter stays empty.
  if (nIDFilter != 0) SetFilterId(nIDFilter);
}

CFileDlg::~CFileDlg() = default;

void CFileDlg::SetFilterId(UINT nIDFilter) { m_strFilter = AfxLoadString(nIDFilter); }

INT_PTR CFileDlg::DoModal() {
  pelorn::ui::FileDialogRequest request;
  request.save = m_bSave;
  request.owner = m_pParentWnd;
  request.title = m_strTitle;
  request.filter = m_strFilter;
  request.defaultExt = m_strDefExt;
  request.initialPath = m_strInitialPath;
  request.flags = m_dwFlags;
  pelorn::ui::FileDialogResult result = pelorn::ui::PromptFiles(request);
  // Cleared on every run, so a cancelled dialog doesn't leave the paths of an earlier one.
  // m_nFilterIndex is different: it keeps its old value on cancel.
  m_paths.clear();
  if (!result.ok || result.paths.empty()) return IDCANCEL;
  // Without the multi-select flag only the first path is kept, even if the prompt returned three.
  // The list is not empty here, so this never adds a blank path.
  if (!(m_dwFlags & OFN_ALLOWMULTISELECT)) result.paths.resize(1);
  m_paths = std::move(result.paths);
  m_nFilterIndex = result.filterIndex;
  return IDOK;
}

std::u16string CFileDlg::GetPathName() const { return m_paths.empty() ? u"" : m_paths.front(); }

std::u16string CFileDlg::GetFileName() const {
  const std::u16string path = GetPathName();
  // Only "/" separates: "/docs/a.txt" gives "a.txt", and a path without one is returned whole.
  const size_t slash = path.find_last_of(u"/");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

CFileOpenDlg::CFileOpenDlg(CWnd* pParentWnd, const std::u16string& initialPath,
                           const std::u16string& defExt, DWORD flags, UINT nIDFilter)
    : CFileDlg(false, pParentWnd, initialPath, defExt, flags, nIDFilter) {}

CFileSaveDlg::CFileSaveDlg(CWnd* pParentWnd, const std::u16string& initialPath,
                           const std::u16string& defExt, DWORD flags, UINT nIDFilter)
    : CFileDlg(true, pParentWnd, initialPath, defExt, flags, nIDFilter) {}
