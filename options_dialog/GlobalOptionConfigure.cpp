// CGlobalOption::Configure: the options sheet with its pages, the copy of the record into
// the pages and back, and what an accepted sheet changes outside the record.
#include <array>
#include <memory>
#include <utility>

#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptionsPageRules.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/options_dialog/OptsSecurityPage.h>
#include <pelorn/options_dialog/OptsUpdatePage.h>
#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/AutostartEntry.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/SecretText.h>
#include <pelorn/platform/SshUtil.h>
#include <pelorn/platform/ui/HostWindow.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/settings/GlobalOption.h>

#include "OptionBindings.h"

namespace {
// Passed to AfxGetSessionPath and ChangeSessionPath alike, so the folder that is read, compared
// and moved belongs to one product name.
constexpr char16_t kProduct[] = u"Pelorn";

// The page shown first: the one active when the sheet was last accepted.
int& LastOptionsPage() {
  // Lives as long as the process and starts at 0, the General page. Configure writes it through
  // the returned reference; it is not part of the record.
  static int page = 0;
  return page;
}

// The host's main window as a window of ours, when it is one (the sheet is placed over it).
CWnd* OwnerWnd(HWND owner) { return dynamic_cast<CWnd*>(owner); }

// The owner is null when Configure was called without a listener.
void TellUser(HWND owner, unsigned message) {
  pelorn::ui::PromptMessageBox(owner, AfxLoadString(message), MB_OK | MB_ICONWARNING);
}

// The seven pages, in sheet order, living for one Configure call.
struct OptionsPages {
  // The listener goes to the view page alone and may be null.
  explicit OptionsPages(CGlobalOptionListener* listener) : view(listener) {}
  COptsGeneralPage general;
  COptsKeyboardMousePage keyboardMouse;
  COptsLogPage log;
  COptsViewPage view;
  COptsSecurityPage security;
  COptsUpdatePage update;
  COptsAdvancedPage advanced;
};

// The clear text of the stored lock password into `clear`: true when there is none or it
// opens; false (and `clear` empty) when it cannot be decrypted.
bool OpenStoredPassword(const std::u16string& stored, std::u16string& clear) {
  pelorn::WipeText(clear);
  if (stored.empty()) return true;
  std::u16string opened = stored;
  if (!pelorn::DecryptWithInstallationKey(opened)) return false;
  clear = std::move(opened);
  return true;
}

// The copies of the record into the pages and back beyond the values of the option list.
void CopyIn(const CGlobalOption& o, COptsSecurityPage& page) {
  if (page.m_strLockTime.empty()) page.m_strLockTime = u"1";
  // One that does not open is kept as stored unless the user sets a new one.
  page.m_bStoredPasswordUnreadable = !OpenStoredPassword(o.EncLockPasswd, page.m_strLockPassword);
}

// The record's plain copy follows the page (empty for a stored password that does not open,
// which stays as stored), and EncLockPasswd is always its protected form.
void CopyBack(const COptsSecurityPage& page, CGlobalOption& o, HWND owner) {
  pelorn::WipeText(o.m_strLockPassword);
  if (page.m_bStoredPasswordUnreadable) return;
  // An unchanged password keeps its stored form: protecting it again would give another text.
  std::u16string stored;
  const bool unchanged = OpenStoredPassword(o.EncLockPasswd, stored) && stored == page.m_strLockPassword;
  pelorn::WipeText(stored);
  if (unchanged) {
    o.m_strLockPassword = page.m_strLockPassword;
    return;
  }
  std::u16string protectedText = page.m_strLockPassword;
  if (!protectedText.empty() && !pelorn::EncryptWithInstallationKey(protectedText)) {
    pelorn::WipeText(protectedText);
    pelorn::WriteAppLogLine(1, u"Options: the screen lock password could not be protected; the stored one is kept");
    OpenStoredPassword(o.EncLockPasswd, o.m_strLockPassword);
    // No lock that a missing password would let anyone open.
    if (o.EncLockPasswd.empty()) o.LockPasswd = 0;
    TellUser(owner, IDS_LOCK_PASSWORD_NOT_SAVED);
    return;
  }
  o.EncLockPasswd = protectedText;
  o.m_strLockPassword = page.m_strLockPassword;
}

void CopyIn(const CGlobalOption& o, COptsUpdatePage& page) {
  page.m_bCheckUpdate = o.m_nUpdateCheck;
  page.m_nCheckInterval = o.m_nUpdateInterval;
}

void CopyBack(const COptsUpdatePage& page, CGlobalOption& o) {
  o.m_nUpdateCheck = page.m_bCheckUpdate;
  o.m_nUpdateInterval = page.m_nCheckInterval;
}

void CopyIn(const CGlobalOption& o, COptsGeneralPage& page) {
  page.ReadAutoStartList(o.m_AutoStartList);
  AfxGetSessionPath(page.m_strSessionFolder, kProduct);
}

void CopyBack(const COptsGeneralPage& page, CGlobalOption& o) {
  o.m_AutoStartList.clear();
  page.GetAutoStartList(o.m_AutoStartList);
}

// Start with the system follows RunOnWindowsStartup: the autostart entry of the running
// program is written, or removed.
void ApplyStartWithSystem(int on) {
  std::string why = "it cannot be removed";
  const bool done = on ? pelorn::WriteAutostartEntry(pelorn::RunningProgramPath(), &why) : pelorn::RemoveAutostartEntry();
  if (!done) pelorn::WriteAppLogLine(1, u"Options: the autostart entry could not be changed: " +
                                            pelorn::FromUtf8(pelorn::AutostartEntryPath()) + u" (" +
                                            pelorn::FromUtf8(why) + u")");
}

// Moves the session folder to the typed one when it differs; 1 when moved.
int MoveSessionFolder(const std::u16string& typed, CGlobalOptionListener* listener, HWND owner) {
  // Cleaning comes before the comparison, so " /data/sessions/ " counts as "/data/sessions" and
  // causes no move when that is the current folder. A blank text also means no move.
  const std::u16string folder = pelorn::CleanSessionFolder(typed);
  std::u16string current;
  AfxGetSessionPath(current, kProduct);
  if (folder.empty() || folder == current) return 0;
  if (!ChangeSessionPath(folder, kProduct, owner)) {
    TellUser(owner, IDS_SESSION_FOLDER_NOT_MOVED);
    return 0;
  }
  // Reached only after a successful move, so the listener hears of no folder that was refused.
  if (listener) listener->OnSessionFolderChanged();
  return 1;
}
}  // namespace

int CGlobalOption::Configure(CGlobalOptionListener* pListener) {
  const HWND owner = pListener ? static_cast<HWND>(static_cast<IHostWindow*>(pListener->GetOwnerWindow())) : nullptr;
  CAdvPropertySheet sheet(IDS_OPTIONS_CAPTION, OwnerWnd(owner), static_cast<UINT>(LastOptionsPage()));
  auto pages = std::make_unique<OptionsPages>(pListener);
  pages->security.m_hTargetWnd = owner;
  for (CAdvPropertyPage* page : std::initializer_list<CAdvPropertyPage*>{
           &pages->general, &pages->keyboardMouse, &pages->log, &pages->view, &pages->security, &pages->update,
           &pages->advanced})
    sheet.AddPage(page);
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;

  pelorn::CopyOptionsIn(*this, pages->general);
  CopyIn(*this, pages->general);
  pelorn::CopyOptionsIn(*this, pages->keyboardMouse);
  pelorn::CopyOptionsIn(*this, pages->log);
  pelorn::CopyOptionsIn(*this, pages->view);
  pelorn::CopyOptionsIn(*this, pages->security);
  CopyIn(*this, pages->security);
  pelorn::CopyOptionsIn(*this, pages->update);
  CopyIn(*this, pages->update);
  pelorn::CopyOptionsIn(*this, pages->advanced);

  m_pSheet = &sheet;
  const INT_PTR result = sheet.DoModal();
  if (result != IDOK) {
    TransPercent = m_nSavedTransPercent;
    if (pListener) pListener->OnTransparencyChanged(m_nSavedTransPercent, m_nSavedTransparent);
    m_pSheet = nullptr;
    return 0;
  }
  LastOptionsPage() = sheet.m_nActivePage;
  pelorn::CopyOptionsBack(pages->keyboardMouse, *this);
  ExtractUrlPrefix();
  pelorn::CopyOptionsBack(pages->log, *this);
  pelorn::CopyOptionsBack(pages->view, *this);
  pelorn::CopyOptionsBack(pages->advanced, *this);
  pelorn::CopyOptionsBack(pages->security, *this);
  CopyBack(pages->security, *this, owner);
  ApplyStartWithSystem(RunOnWindowsStartup);
  pelorn::CopyOptionsBack(pages->general, *this);
  CopyBack(pages->general, *this);
  MoveSessionFolder(pages->general.m_strSessionFolder, pListener, owner);
  if (pListener) {
    pListener->OnTabDefaultColorChanged(TabDefaultColor);
    pListener->OnTabMaxWidthChanged(TabMaxWidth);
  }
  pelorn::CopyOptionsBack(pages->update, *this);
  CopyBack(pages->update, *this);
  m_pSheet = nullptr;
  return 1;
}
