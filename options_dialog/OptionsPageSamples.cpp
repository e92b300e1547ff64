// Sample content of the Security, Update and Advanced pages and their dialogs, for pictures.
// The samples hold their values in memory only and never touch the user's files.
#include <memory>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptsAdvTextEditorDlg.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/options_dialog/OptsHistoryClearDlg.h>
#include <pelorn/options_dialog/OptsSecurityPage.h>
#include <pelorn/options_dialog/OptsUpdatePage.h>
#include <pelorn/platform/ui/DialogSample.h>

namespace {
// The function builds a new page at each call and hands its ownership to the caller.
const pelorn::ui::DialogSample kSecuritySample{IDD_OPTS_SECURITY, [] {
  auto page = std::make_unique<COptsSecurityPage>();
  page->m_bAutoLock = 1;
  // Text, as the page keeps the lock time as a string.
  page->m_strLockTime = u"15";
  page->m_strLockPassword = u"sample";
  return page;
}};

// Shows the page with the values its constructor gives.
const pelorn::ui::DialogSample kUpdateSample{IDD_OPTS_UPDATE, [] { return std::make_unique<COptsUpdatePage>(); }};

// Switches a few items on, so the picture has both checked and unchecked boxes; the rest keep
// their constructed values.
const pelorn::ui::DialogSample kAdvancedSample{IDD_OPTS_ADVANCED, [] {
  auto page = std::make_unique<COptsAdvancedPage>();
  page->TrueColorTerminal = 1;
  page->HilightWithScrollBuff = 1;
  page->MinimizeToSystemTray = 1;
  page->ConfirmCloseOnExit = 1;
  page->ConfirmCloseOnSessionExit = 1;
  page->AutoSaveSession = 1;
  page->OpenSftpAsTab = 1;
  return page;
}};

const pelorn::ui::DialogSample kHistorySample{IDD_OPTS_HISTORY_CLEAR, [] {
  auto dialog = std::make_unique<COptsHistoryClearDlg>();
  // 1 | 4 is 5, bits 0 and 2, which stand for the address bar and find histories.
  dialog->m_nHistoryFlags = 1 | 4;
  return dialog;
}};

const pelorn::ui::DialogSample kTextEditorSample{IDD_OPTS_TEXT_EDITOR, [] {
  auto dialog = std::make_unique<COptsAdvTextEditorDlg>();
  // The desktop's editor is off, so the picture shows another program with its three texts filled
  // in.
  dialog->m_bUseNotepad = 0;
  dialog->m_strEditorPath = u"/usr/bin/gedit";
  dialog->m_strEditorName = u"Text Editor";
  // Contains %FILEPATH, so it would pass HasFilePathToken.
  dialog->m_strCmdOpts = u"--new-window %FILEPATH";
  return dialog;
}};
}  // namespace
