#pragma once
// COptsHistoryClearDlg: chooses which of the host's six histories to clear. A clear-now
// button asks for its history at once; OK asks for every chosen one. Requests are posted as
// VC_WM_CLEAR_HISTORY (wParam: the history bits) to the target window.
#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/platform/Export.h>

class PELORN_API COptsHistoryClearDlg : public CAdvDialog {
 public:
  explicit COptsHistoryClearDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int m_nHistoryFlags = 0;      // bits 1..32; 63 means all six
  HWND m_hTargetWnd = nullptr;  // the host's main window

 private:
  void ShowFlags();
  void UpdateButtons();
  void OnHistoryClicked();
  void OnAllClicked();
  // Asks first (Yes/No, No the default), naming the history or counting them; then posts
  // the clear request. True when it was posted.
  bool PostClear(int flags);
  bool ConfirmClear(int flags);
};
