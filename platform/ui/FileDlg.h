#pragma once
// The file dialogs: CFileOpenDlg and CFileSaveDlg, shown by CFileDlg::DoModal (IDOK 1 when
// files were chosen, IDCANCEL 2 otherwise). They run through the prompt service.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/WinTypes.h>

class CWnd;

class PELORN_API CFileDlg {
 public:
  virtual ~CFileDlg();
  INT_PTR DoModal();

  void SetTitle(const std::u16string& title) { m_strTitle = title; }
  // "Name|*.ext|...||"; SetFilterId takes the text from the resource module.
  void SetFilter(const std::u16string& filter) { m_strFilter = filter; }
  void SetFilterId(UINT nIDFilter);
  void SetDefaultExtension(const std::u16string& ext) { m_strDefExt = ext; }
  // A folder to open in, or a file to propose.
  void SetInitialPath(const std::u16string& path) { m_strInitialPath = path; }
  void SetFlags(DWORD flags) { m_dwFlags = flags; }
  DWORD GetFlags() const { return m_dwFlags; }

  // The first chosen path (empty before a successful DoModal).
  std::u16string GetPathName() const;
  const std::vector<std::u16string>& GetPathNames() const { return m_paths; }
  std::u16string GetFileName() const;  // the name part of GetPathName
  int GetFilterIndex() const { return m_nFilterIndex; }

 protected:
  CFileDlg(bool save, CWnd* pParentWnd, const std::u16string& initialPath,
           const std::u16string& defExt, DWORD flags, UINT nIDFilter);

 private:
  bool m_bSave;
  CWnd* m_pParentWnd;
  std::u16string m_strTitle;
  std::u16string m_strFilter;
  std::u16string m_strDefExt;
  std::u16string m_strInitialPath;
  DWORD m_dwFlags;
  std::vector<std::u16string> m_paths;
  int m_nFilterIndex = 0;
};

class PELORN_API CFileOpenDlg : public CFileDlg {
 public:
  explicit CFileOpenDlg(CWnd* pParentWnd = nullptr, const std::u16string& initialPath = u"",
                        const std::u16string& defExt = u"",
                        DWORD flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                        UINT nIDFilter = 0);
};

class PELORN_API CFileSaveDlg : public CFileDlg {
 public:
  explicit CFileSaveDlg(CWnd* pParentWnd = nullptr, const std::u16string& initialPath = u"",
                        const std::u16string& defExt = u"",
                        DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, UINT nIDFilter = 0);
};
