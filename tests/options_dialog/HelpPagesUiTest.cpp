// Every Help button and F1 of the options pages and the dialogs with help opens a help page
// that is shipped, at its own topic; a topic without a page tells the person so.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerIgnoreDlg.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/options_dialog/OptsHistoryClearDlg.h>
#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/options_dialog/OptsSecurityPage.h>
#include <pelorn/options_dialog/OptsUpdatePage.h>
#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/KeyCustomizeDlg.h>
#include <pelorn/web_search/WebSearchEngineEditDlg.h>
#include <pelorn/web_search/WebSearchEngineManageDlg.h>

#include "support/RecordingLauncher.h"
#include "support/TestEnvironment.h"

namespace {

// The shipped help tree, found where an install puts it: doc/pelorn/help of a data folder.
void ShipHelpPages() {
  const std::filesystem::path data = pelorn::test::TestRoot() + "/home/.local/share/doc/pelorn";
  std::filesystem::create_directories(data);
  std::filesystem::remove(data / "help");
  std::filesystem::create_directory_symlink(std::string(PELORN_TEST_DATA_DIR) + "/../../docs/help",
                                            data / "help");
}

struct Topic {
  const char* what;
  std::u16string section, topic;
  const char* page;  // the page it must open, below the help tree
};

}  // namespace

TEST(HelpPages, EveryPageAndDialogOpensItsOwnShippedPage) {
  ShipHelpPages();
  COptsGeneralPage general;
  COptsKeyboardMousePage keyboard;
  COptsLogPage log;
  COptsViewPage view;
  COptsSecurityPage security;
  COptsUpdatePage update;
  COptsAdvancedPage advanced;
  COptsHistoryClearDlg history;
  CWebSearchEngineManageDlg engines;
  CWebSearchEngineEditDlg engine;
  CFileManagerIgnoreDlg ignoreList;
  CFileManagerIgnoreAddDlg ignoreEntry;
  CKeyCustomizeDlg quickButton(u"", u"", u"", u"", 1, 0);
  const std::vector<Topic> topics = {
      {"General", general.m_strHelpSection, general.m_strHelpTopic, "9/1.html"},
      {"Keyboard and mouse", keyboard.m_strHelpSection, keyboard.m_strHelpTopic, "9/3.html"},
      {"Log", log.m_strHelpSection, log.m_strHelpTopic, "9/2.html"},
      {"View", view.m_strHelpSection, view.m_strHelpTopic, "9/5.html"},
      {"Security", security.m_strHelpSection, security.m_strHelpTopic, "9/7.html"},
      {"Update", update.m_strHelpSection, update.m_strHelpTopic, "9/8.html"},
      {"Advanced", advanced.m_strHelpSection, advanced.m_strHelpTopic, "9/9.html"},
      {"Clear histories", history.m_strHelpSection, history.m_strHelpTopic, "9/2.html"},
      {"Search engines", engines.m_strHelpSection, engines.m_strHelpTopic, "9/search-engines.html"},
      {"Search engine", engine.m_strHelpSection, engine.m_strHelpTopic, "9/search-engines.html"},
      {"Ignore list", ignoreList.m_strHelpSection, ignoreList.m_strHelpTopic, "9/ignore-list.html"},
      {"Ignore entry", ignoreEntry.m_strHelpSection, ignoreEntry.m_strHelpTopic, "9/ignore-list.html"},
      {"Quick button and key", quickButton.m_strHelpSection, quickButton.m_strHelpTopic,
       "9/quick-commands.html"},
  };
  const std::string tree = pelorn::test::TestRoot() + "/home/.local/share/doc/pelorn/help/";
  for (const Topic& t : topics) {
    pelorn::test::RecordingLauncher launcher;
    EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", t.section, t.topic), 1) << t.what;
    ASSERT_EQ(launcher.started.size(), 1u) << t.what;
    EXPECT_EQ(launcher.started[0], (std::vector<std::u16string>{u"xdg-open", pelorn::FromUtf8(tree + t.page)}))
        << t.what;
    EXPECT_TRUE(std::filesystem::is_regular_file(tree + t.page)) << t.what;
  }
}

TEST(HelpPages, ATopicWithoutAPageSaysSoInAMessage) {
  // No help tree at all: neither the topic nor the index.
  std::filesystem::remove_all(pelorn::test::TestRoot() + "/home/.local/share/doc/pelorn");
  std::vector<std::u16string> messages;
  auto previous = pelorn::SetMessageBoxHandler([&](const std::u16string& text, unsigned, void*) {
    messages.push_back(text);
    return IDOK;
  });
  pelorn::test::RecordingLauncher launcher;
  EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"4"), 0);
  pelorn::SetMessageBoxHandler(previous);
  EXPECT_TRUE(launcher.started.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(u"No help page is installed for this topic (9/4)"), std::u16string::npos);
}
