/*
 * Takes a password typed twice and closes with OK once both texts agree. A caller may fill both
 * members before DoModal, and must copy m_strPassword out while the dialog object still exists,
 * because the destructor wipes it.
 */
#include <pelorn/options_dialog/OptsSecSecreenLockDlg.h>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/SecretText.h>
#include <pelorn/platform/ui/Prompts.h>

COptsSecSecreenLockDlg::COptsSecSecreenLockDlg(CWnd* pParent) : CDialog(IDD_OPTS_SCREEN_LOCK_PASSWORD, pParent) {}

COptsSecSecreenLockDlg::~COptsSecSecreenLockDlg() {
  pelorn::WipeText(m_strPassword);
  pelorn::WipeText(m_strConfirm);
}

void COptsSecSecreenLockDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_LOCK_PASSWORD, m_strPassword);
  DDV_MaxChars(pDX, m_strPassword, kLockPasswordMaxChars);
  DDX_Text(pDX, IDC_LOCK_PASSWORD_CONFIRM, m_strConfirm);
  DDV_MaxChars(pDX, m_strConfirm, kLockPasswordMaxChars);
}

void COptsSecSecreenLockDlg::OnOK() {
  // A failed exchange, such as a text over the length limit, leaves the dialog open before
  // anything is compared.
  if (!UpdateData(TRUE)) return;
  if (m_strPassword == m_strConfirm) {
    EndDialog(IDOK);
    return;
  }
  pelorn::ui::PromptMessageBox(GetSafeHwnd(), AfxLoadString(IDS_LOCK_PASSWORD_MISMATCH),
                               AfxLoadString(IDS_LOCK_PASSWORD_CAPTION), MB_OK | MB_ICONWARNING);
  if (CWnd* box = GetDlgItem(IDC_LOCK_PASSWORD)) GotoDlgCtrl(box);
}
