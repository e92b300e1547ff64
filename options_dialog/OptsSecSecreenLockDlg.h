#pragma once
// COptsSecSecreenLockDlg: sets the screen-lock password, typed twice (at most 12 characters
// each); OK only when both are the same. Both texts are wiped with the dialog.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Dialog.h>

class PELORN_API COptsSecSecreenLockDlg : public CDialog {
 public:
  explicit COptsSecSecreenLockDlg(CWnd* pParent = nullptr);
  ~COptsSecSecreenLockDlg() override;

  void DoDataExchange(CDataExchange* pDX) override;
  // Different texts show message 25800 and put the focus into the password box.
  void OnOK() override;

  std::u16string m_strPassword;
  std::u16string m_strConfirm;
};
