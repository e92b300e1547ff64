// CGlobalOption::Configure: the options sheet with its pages, the copy of the record into
// the pages and back, and what an accepted sheet changes outside the record.
#include <array>
#include <memory>
#include <utility>

#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptionsPageRules.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/options_dialog/OptsSecurityPage.h>
#include <pelorn/options_dialog/OptsUpdatePage.h>
#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/AutostartEntry.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/SecretText.h>
#include <pelorn/platform/SshUtil.h>
#include <pelorn/platform/ui/HostWindow.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/settings/GlobalOption.h>

namespace {
constexpr char16_t kProduct[] = u"Pelorn";

// The page shown first: the one active when the sheet was last accepted.
int& LastOptionsPage() {
  static int page = 0;
  return page;
}

// The on/off values of the Advanced page, record member and page member.
using IntPair = std::pair<int CGlobalOption::*, int COptsAdvancedPage::*>;
using G = CGlobalOption;
using A = COptsAdvancedPage;
constexpr std::array<IntPair, 33> kAdvancedInts{{
    {&G::EnglishOnEsc, &A::EnglishOnEsc},
    {&G::SmartSelButton, &A::SmartSelButton},
    {&G::TrueColorTerminal, &A::TrueColorTerminal},
    {&G::DisableCtrlWheel, &A::DisableCtrlWheel},
    {&G::PrintToEditor, &A::PrintToEditor},
    {&G::HilightWithScrollBuff, &A::HilightWithScrollBuff},
    {&G::NewTabAsLocalShell, &A::NewTabAsLocalShell},
    {&G::MinimizeToSystemTray, &A::MinimizeToSystemTray},
    {&G::MinToTrayOnStartup, &A::MinToTrayOnStartup},
    {&G::FullScreenSessionTab, &A::FullScreenSessionTab},
    {&G::FullScreenScrollBar, &A::FullScreenScrollBar},
    {&G::FullScreenTitleBar, &A::FullScreenTitleBar},
    {&G::CascadeCurrentSize, &A::CascadeCurrentSize},
    {&G::RunOnWindowsStartup, &A::RunOnWindowsStartup},
    {&G::ShowProfileDlgAtStartUp, &A::ShowProfileDlgAtStartUp},
    {&G::EnableAltMenuKey, &A::EnableAltMenuKey},
    {&G::ShowReconnectName, &A::ShowReconnectName},
    {&G::UseDefaultFrame, &A::UseDefaultFrame},
    {&G::MultiSession, &A::MultiSession},
    {&G::ConfirmCloseOnExit, &A::ConfirmCloseOnExit},
    {&G::ConfirmCloseOnSessionExit, &A::ConfirmCloseOnSessionExit},
    {&G::ExitToLocalShellOnClose, &A::ExitToLocalShellOnClose},
    {&G::ClearScrollBufferOnClose, &A::ClearScrollBufferOnClose},
    {&G::AutoSaveSession, &A::AutoSaveSession},
    {&G::SingleProcessMode, &A::SingleProcessMode},
    {&G::ExitAllTabClose, &A::ExitAllTabClose},
    {&G::ExitLastTabClose, &A::ExitLastTabClose},
    {&G::MinLastTabClose, &A::MinLastTabClose},
    {&G::OpenSftpAsTab, &A::OpenSftpAsTab},
    {&G::AskModifyFolderSession, &A::AskModifyFolderSession},
    {&G::TabDblClickDuplicateSshChannel, &A::TabDblClickDuplicateSshChannel},
    {&G::InstallationPython, &A::InstallationPython},
    {&G::UseNotepad, &A::UseNotepad},
}};

// The host's main window as a window of ours, when it is one (the sheet is placed over it).
CWnd* OwnerWnd(HWND owner) { return dynamic_cast<CWnd*>(owner); }

void TellUser(HWND owner, unsigned message) {
  pelorn::ui::PromptMessageBox(owner, AfxLoadString(message), MB_OK | MB_ICONWARNING);
}

// The seven pages, in sheet order, living for one Configure call.
struct OptionsPages {
  COptsSecurityPage security;
  COptsUpdatePage update;
  COptsAdvancedPage advanced;
};

// Copies of the record into the pages and back, one pair per page.
void CopyIn(const CGlobalOption& o, COptsSecurityPage& page) {
  page.m_bAutoLock = o.LockPasswd;
  page.m_strLockTime = o.LockTime.empty() ? u"1" : o.LockTime;
  page.m_bClearHistoryOnExit = o.ClearHistoryOnExit;
  pelorn::WipeText(page.m_strLockPassword);
  page.m_bStoredPasswordUnreadable = false;
  if (o.EncLockPasswd.empty()) return;
  std::u16string clear = o.EncLockPasswd;
  if (pelorn::DecryptWithInstallationKey(clear)) {
    page.m_strLockPassword = std::move(clear);
  } else {
    // Kept as stored unless the user sets a new one.
    page.m_bStoredPasswordUnreadable = true;
  }
  pelorn::WipeText(clear);
}

void CopyBack(const COptsSecurityPage& page, CGlobalOption& o, HWND owner) {
  o.ClearHistoryOnExit = page.m_bClearHistoryOnExit;
  o.LockPasswd = page.m_bAutoLock;
  o.LockTime = page.m_strLockTime;
  if (page.m_bStoredPasswordUnreadable) return;
  std::u16string protectedText = page.m_strLockPassword;
  if (!protectedText.empty() && !pelorn::EncryptWithInstallationKey(protectedText)) {
    pelorn::WipeText(protectedText);
    pelorn::WriteAppLogLine(1, u"Options: the screen lock password could not be protected; the stored one is kept");
    // No lock that a missing password would let anyone open.
    if (o.EncLockPasswd.empty()) o.LockPasswd = 0;
    TellUser(owner, IDS_LOCK_PASSWORD_NOT_SAVED);
    return;
  }
  o.EncLockPasswd = protectedText;
  pelorn::WipeText(o.m_strLockPassword);
  o.m_strLockPassword = page.m_strLockPassword;
}

void CopyIn(const CGlobalOption& o, COptsUpdatePage& page) {
  page.m_bCheckUpdate = o.m_nUpdateCheck;
  page.m_nCheckInterval = o.m_nUpdateInterval;
  page.m_bNotifyActionCenter = o.NotifyActionCenter;
}

void CopyBack(const COptsUpdatePage& page, CGlobalOption& o) {
  o.m_nUpdateCheck = page.m_bCheckUpdate;
  o.m_nUpdateInterval = page.m_nCheckInterval;
  o.NotifyActionCenter = page.m_bNotifyActionCenter;
}

void CopyIn(const CGlobalOption& o, COptsAdvancedPage& page) {
  for (const auto& [record, value] : kAdvancedInts) page.*value = o.*record;
  page.TextEditorPath = o.TextEditorPath;
  page.TextEditorName = o.TextEditorName;
  page.TextEditorCmdOpts = o.TextEditorCmdOpts;
}

void CopyBack(const COptsAdvancedPage& page, CGlobalOption& o) {
  for (const auto& [record, value] : kAdvancedInts) o.*record = page.*value;
  o.TextEditorPath = page.TextEditorPath;
  o.TextEditorName = page.TextEditorName;
  o.TextEditorCmdOpts = page.TextEditorCmdOpts;
}

// Start with the system follows RunOnWindowsStartup: the autostart entry of the running
// program is written, or removed.
void ApplyStartWithSystem(int on) {
  const bool done = on ? pelorn::WriteAutostartEntry(pelorn::RunningProgramPath()) : pelorn::RemoveAutostartEntry();
  if (!done) pelorn::WriteAppLogLine(1, u"Options: the autostart entry could not be changed: " +
                                            pelorn::FromUtf8(pelorn::AutostartEntryPath()));
}

// Moves the session folder to the typed one when it differs; 1 when moved.
[[maybe_unused]] int MoveSessionFolder(const std::u16string& typed, CGlobalOptionListener* listener, HWND owner) {
  const std::u16string folder = pelorn::CleanSessionFolder(typed);
  std::u16string current;
  AfxGetSessionPath(current, kProduct);
  if (folder.empty() || folder == current) return 0;
  if (!ChangeSessionPath(folder, kProduct, owner)) {
    TellUser(owner, IDS_SESSION_FOLDER_NOT_MOVED);
    return 0;
  }
  if (listener) listener->OnSessionFolderChanged();
  return 1;
}
}  // namespace

int CGlobalOption::Configure(CGlobalOptionListener* pListener) {
  const HWND owner = pListener ? static_cast<HWND>(static_cast<IHostWindow*>(pListener->GetOwnerWindow())) : nullptr;
  CAdvPropertySheet sheet(IDS_OPTIONS_CAPTION, OwnerWnd(owner), static_cast<UINT>(LastOptionsPage()));
  auto pages = std::make_unique<OptionsPages>();
  pages->security.m_hTargetWnd = owner;
  sheet.AddPage(&pages->security);
  sheet.AddPage(&pages->update);
  sheet.AddPage(&pages->advanced);
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;

  CopyIn(*this, pages->security);
  CopyIn(*this, pages->update);
  CopyIn(*this, pages->advanced);
  // What a cancel restores, also when the View page is never opened.
  m_nSavedTransPercent = TransPercent;
  m_nSavedTransparent = Transparent;

  m_pSheet = &sheet;
  const INT_PTR result = sheet.DoModal();
  if (result != IDOK) {
    TransPercent = m_nSavedTransPercent;
    if (pListener) pListener->OnTransparencyChanged(m_nSavedTransPercent, m_nSavedTransparent);
    m_pSheet = nullptr;
    return 0;
  }
  LastOptionsPage() = sheet.m_nActivePage;
  CopyBack(pages->advanced, *this);
  CopyBack(pages->security, *this, owner);
  ApplyStartWithSystem(RunOnWindowsStartup);
  if (pListener) {
    pListener->OnTabDefaultColorChanged(TabDefaultColor);
    pListener->OnTabMaxWidthChanged(TabMaxWidth);
  }
  CopyBack(pages->update, *this);
  m_pSheet = nullptr;
  return 1;
}
