#pragma once
// The question asked when an imported colour scheme's name is taken: import it under a new
// name (the name box), overwrite the existing scheme, or skip it. Template 1414, no help.
// Loading the widgets library installs it as the import prompt of CTermColorList::Import.
#include <string>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/platform/Export.h>

class CTermColorList;

class PELORN_API CSchemeImportDlg : public CAdvDialog {
 public:
  enum { IDD = 1414 };
  // Control identifiers of template 1414.
  enum : int {
    IDC_IMPORT_PROMPT = 1001,
    IDC_IMPORT_AS_NEW = 1002,
    IDC_IMPORT_OVERWRITE = 1003,
    IDC_IMPORT_SKIP = 1004,
    IDC_IMPORT_NAME = 1005,
  };
  // Its resource texts: the prompt ("XXX" stands for the taken name), and the two refusals.
  enum : unsigned {
    IDS_PROMPT = 14140,
    IDS_NAME_NEEDED = 63455,
    IDS_NAME_IN_USE = 63479,
  };

  // `list` (not owned) is asked whether names are taken; set m_strName to the taken name.
  explicit CSchemeImportDlg(const CTermColorList* list, CWnd* pParent = nullptr);
  ~CSchemeImportDlg() override;

  // 0 import under the new name m_strName, 1 overwrite, 2 skip (valid after IDOK).
  int m_nAction;
  // On entry the taken name; after IDOK with choice 0 the new name.
  std::u16string m_strName;
  const CTermColorList* m_pList;

  // The choice the dialog starts with: the last one made in this process (0 at start).
  static int GetLastAction();

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void UpdateNameBox();
  void RefuseName(unsigned messageId);
};
