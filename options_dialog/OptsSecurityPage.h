#pragma once
// COptsSecurityPage: the screen lock (auto lock, its idle time and its own password), the
// master password, and the clearing of histories (now, through a dialog, or at every exit).
// Configure copies the values in and back; the lock password is held here in clear text only
// while the sheet is open, and is wiped with the page.
#include <string>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/Export.h>

class PELORN_API COptsSecurityPage : public CAdvPropertyPage {
 public:
  COptsSecurityPage();
  ~COptsSecurityPage() override;

  // The lock-time box and its caption are enabled exactly while auto lock is on.
  BOOL OnInitDialog() override;
  // Runs the saving exchange, so a bad lock time is reported as the page is left (the user
  // then stays on this page).
  BOOL OnKillActive() override;
  // Saving refuses a lock time that is empty or below 1 (message 63011), puts "1" back into
  // the box and keeps the sheet on this page.
  void DoDataExchange(CDataExchange* pDX) override;

  // The values exchanged with those controls, one per ShownOn row of the option list
  // (named there; 0 or empty text unless the row gives a start value).
#define PELORN_THIS_PAGE Security
#define PELORN_DECLARE_OPTION PELORN_OPTION_MEMBER
#include <pelorn/options_dialog/OptionRowsOfPage.h>
  std::u16string m_strLockPassword;       // clear text of the lock password
  // The stored lock password could not be decrypted: it is kept as stored unless the user
  // sets a new one here.
  bool m_bStoredPasswordUnreadable = false;
  // The host's main window: target of the history-clearing and master-password messages.
  HWND m_hTargetWnd = nullptr;

 private:
  bool HasLockPassword() const { return !m_strLockPassword.empty() || m_bStoredPasswordUnreadable; }
  void EnableLockTime(BOOL enable);
  // The lock-password dialog with `initial` in both boxes; true (and the new password taken)
  // on OK.
  bool AskLockPassword(const std::u16string& initial);
  void OnAutoLockClicked();
  void OnSetPassword();
  void OnMasterPassword();
  void OnClearHistory();
};
