#include <pelorn/options_dialog/OptsSecurityPage.h>

#include <pelorn/options_dialog/MasterPasswordDlg.h>
#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/options_dialog/OptionsPageRules.h>
#include <pelorn/options_dialog/OptsHistoryClearDlg.h>
#include <pelorn/options_dialog/OptsSecSecreenLockDlg.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/SecretText.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/HostWindow.h>
#include <pelorn/platform/ui/Prompts.h>

#include "OptionBindings.h"

namespace {
// Four characters, so the longest time that fits is 9999.
constexpr int kLockTimeMaxChars = 4;
}  // namespace

COptsSecurityPage::COptsSecurityPage() : CAdvPropertyPage(IDD_OPTS_SECURITY) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"7";
  OnControl(IDC_SEC_AUTO_LOCK, BN_CLICKED, [this] { OnAutoLockClicked(); });
  OnControl(IDC_SEC_SET_PASSWORD, BN_CLICKED, [this] { OnSetPassword(); });
  OnControl(IDC_SEC_MASTER_PASSWORD, BN_CLICKED, [this] { OnMasterPassword(); });
  OnControl(IDC_SEC_CLEAR_HISTORY, BN_CLICKED, [this] { OnClearHistory(); });
}

COptsSecurityPage::~COptsSecurityPage() { pelorn::WipeText(m_strLockPassword); }

BOOL COptsSecurityPage::OnInitDialog() {
  CAdvPropertyPage::OnInitDialog();
  EnableLockTime(m_bAutoLock ? TRUE : FALSE);
  return TRUE;
}

void COptsSecurityPage::EnableLockTime(BOOL enable) {
  if (CWnd* box = GetDlgItem(IDC_SEC_LOCK_TIME)) box->EnableWindow(enable);
  if (CWnd* caption = GetDlgItem(IDC_SEC_LOCK_TIME_CAPTION)) caption->EnableWindow(enable);
}

BOOL COptsSecurityPage::OnKillActive() {
  // A refused lock time keeps the user here, on the box that shows "1" again.
  return UpdateData(TRUE);
}

void COptsSecurityPage::DoDataExchange(CDataExchange* pDX) {
  CAdvPropertyPage::DoDataExchange(pDX);
  pelorn::ExchangeOption(pDX, *this, &COptsSecurityPage::m_bAutoLock);
  pelorn::ExchangeOption(pDX, *this, &COptsSecurityPage::m_strLockTime);
  DDV_MaxChars(pDX, m_strLockTime, kLockTimeMaxChars);
  pelorn::ExchangeOption(pDX, *this, &COptsSecurityPage::m_bClearHistoryOnExit);
  if (pDX->Failed()) return;
  const int minutes = pelorn::LeadingNumber(m_strLockTime);
  if (!m_strLockTime.empty() && minutes >= 1) {
    m_strLockTime = csFmt(u"%d", minutes);
    return;
  }
  if (!pDX->m_bSaveAndValidate) {
    m_strLockTime = csFmt(u"%d", minutes);
    return;
  }
  pelorn::ui::PromptMessageBox(GetSafeHwnd(), AfxLoadString(IDS_LOCK_TIME_INVALID), AfxLoadString(IDS_LOCK_TIME_CAPTION),
                               MB_OK | MB_ICONWARNING);
  SetDlgItemText(IDC_SEC_LOCK_TIME, u"1");
  PrepareThisPage();
  pDX->PrepareEditCtrl(IDC_SEC_LOCK_TIME);
  pDX->Fail();
}

bool COptsSecurityPage::AskLockPassword(const std::u16string& initial) {
  COptsSecSecreenLockDlg dialog(this);
  dialog.m_strPassword = initial;
  dialog.m_strConfirm = initial;
  if (dialog.DoModal() != IDOK) return false;
  // Wiped before the assignment, which may move to a new buffer and release the old one with the
  // former password still in it.
  pelorn::WipeText(m_strLockPassword);
  m_strLockPassword = dialog.m_strPassword;
  // The new password takes the place of the stored one that could not be decrypted, so that one no
  // longer has to be preserved.
  m_bStoredPasswordUnreadable = false;
  return true;
}

void COptsSecurityPage::OnAutoLockClicked() {
  // The result is ignored on purpose of the flow below: the check box is read directly, so a
  // refused lock time does not stop the lock from being switched.
  UpdateData(TRUE);
  const BOOL on = IsDlgButtonChecked(IDC_SEC_AUTO_LOCK) == BST_CHECKED;
  if (!on) {
    EnableLockTime(FALSE);
    return;
  }
  // The dialog opens only if no password is held; a stored but unreadable one counts as held.
  if (HasLockPassword() || AskLockPassword(u"")) {
    EnableLockTime(TRUE);
    return;
  }
  // No password and none given: no lock without one.
  CheckDlgButton(IDC_SEC_AUTO_LOCK, BST_UNCHECKED);
  // The exchange at the top has already copied the tick into the member, so clearing the box alone
  // would leave the two apart.
  m_bAutoLock = 0;
}

void COptsSecurityPage::OnSetPassword() { AskLockPassword(m_strLockPassword); }

void COptsSecurityPage::OnMasterPassword() {
  if (ZrRunSetMasterPw(this) != 1) return;
  // The host re-protects what depends on the master password.
  static const UINT changed = RegisterWindowMessageW(u"VC_WM_CHANGE_SESSION_MASTER");
  // Posted, not sent: the page does not wait for the host to handle it.
  if (m_hTargetWnd) ::PostMessage(m_hTargetWnd, changed, 0, 0);
}

void COptsSecurityPage::OnClearHistory() {
  COptsHistoryClearDlg dialog(this);
  dialog.m_nHistoryFlags = 0;
  dialog.m_hTargetWnd = m_hTargetWnd;
  dialog.DoModal();
}
