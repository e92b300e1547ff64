// Every Help button and F1 of the options pages and the dialogs with help opens a help page
// that is shipped, at its own topic; a topic without a page tells the person so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerIgnoreDlg.h>
#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/options_dialog/AdvPropertyPage.h>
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
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/quick_commands/KeyCustomizeDlg.h>
#include <pelorn/web_search/WebSearchEngineEditDlg.h>
#include <pelorn/web_search/WebSearchEngineManageDlg.h>

#include "support/RecordingLauncher.h"
#include "support/TestEnvironment.h"
#include "support/ui/UiDriver.h"
#include "support/ui/WindowAudit.h"

namespace {

// The shipped help tree, found where an install puts it: doc/pelorn/help of a data folder.
void ShipHelpPages() {
  // Lies in the data folder of the private test home, so no installed help is touched.
  const std::filesystem::path data = pelorn::test::TestRoot() + "/home/.local/share/doc/pelorn";
  std::filesystem::create_directories(data);
  // Takes away a link left by an earlier call, since creating one over an existing name throws. It
  // removes the link itself and not the tree it points to.
  std::filesystem::remove(data / "help");
  std::filesystem::create_directory_symlink(std::string(PELORN_TEST_DATA_DIR) + "/../../docs/help",
                                            data / "help");
}

// One help request and its expected outcome; the label goes into the failure messages. Several
// rows may name the same page, as the log page and the clear histories dialog both do with
// 9/2.html.
struct Topic {
  const char* what;
  std::u16string section, topic;
  const char* page;  // the page it must open, below the help tree
};

}  // namespace

TEST(HelpPages, EveryPageAndDialogOpensItsOwnShippedPage) {
  ShipHelpPages();
  // The objects are constructed but never shown: the section and topic read below are already set
  // at that point.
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
    // A new recorder for each topic, so its list holds just the commands of this round and index 0
    // is the one under test.
    pelorn::test::RecordingLauncher launcher;
    EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", t.section, t.topic), 1) << t.what;
    ASSERT_EQ(launcher.started.size(), 1u) << t.what;
    EXPECT_EQ(launcher.started[0], (std::vector<std::u16string>{u"xdg-open", pelorn::FromUtf8(tree + t.page)}))
        << t.what;
    // The launcher records the command without opening the page, so a wrong path would go
    // unnoticed there. The file is looked up separately, through the link to the help tree.
    EXPECT_TRUE(std::filesystem::is_regular_file(tree + t.page)) << t.what;
  }
}

// As a person asks for help: the Help button, then F1, of every registered dialog and page
// (also those added later) whose window has a help topic of its own.
TEST(HelpPages, EveryTemplatesHelpButtonAndF1OpenItsTopicsPage) {
  ShipHelpPages();
  const std::string tree = pelorn::test::TestRoot() + "/home/.local/share/doc/pelorn/help/";
  std::vector<std::u16string> messages;
  // Collects messages and answers them with OK, so a "no page" message neither blocks the run nor
  // passes silently: the list has to be empty at the end.
  auto previous = pelorn::SetMessageBoxHandler([&](const std::u16string& text, unsigned, void*) {
    messages.push_back(text);
    return IDOK;
  });
  // Templates without a section are skipped by the loop, so a dialog that lost its help would pass
  // unseen. The ids kept here let the last loop catch that.
  std::vector<UINT> helped;
  for (UINT id : pelorn::ui::RegisteredDialogTemplateIds()) {
    std::unique_ptr<CWnd> sample = pelorn::ui::MakeDialogSample(id);
    std::u16string section, topic;
    // The sample comes back as a plain CWnd, so its help fields are reached by trying three
    // classes in turn. A window of another class leaves the section empty and is skipped.
    if (auto* dialog = dynamic_cast<CAdvDialog*>(sample.get())) {
      section = dialog->m_strHelpSection;
      topic = dialog->m_strHelpTopic;
    } else if (auto* page = dynamic_cast<CAdvPropertyPage*>(sample.get())) {
      section = page->m_strHelpSection;
      topic = page->m_strHelpTopic;
    } else if (auto* key = dynamic_cast<CKeyCustomizeDlg*>(sample.get())) {
      section = key->m_strHelpSection;
      topic = key->m_strHelpTopic;
    }
    if (section.empty()) continue;
    helped.push_back(id);
    const std::string where = "template " + std::to_string(id);
    EXPECT_FALSE(topic.empty()) << where << ": help that opens only the index";
    // The expected file follows from the two fields: section "9" and topic "1" give 9/1.html below
    // the help tree.
    const std::string page = tree + pelorn::ToUtf8(section) + "/" + pelorn::ToUtf8(topic) + ".html";
    EXPECT_TRUE(std::filesystem::is_regular_file(page)) << where << ": no page " << page;
    pelorn::test::RecordingLauncher launcher;
    pelorn::test::OpenTemplate(id, [&](QWidget* window, const std::string& opened) {
      auto* help = qobject_cast<QPushButton*>(pelorn::test::HelpButton(window));
      ASSERT_NE(help, nullptr) << opened << ": no Help button";
      help->click();
      // Handles what the click may have queued before F1 is sent, which keeps the button's request
      // first and F1's second in the recorded list.
      QApplication::processEvents();
      pelorn::test::PressKey(window, Qt::Key_F1);
      pelorn::test::PressCancel(window);
    });
    const std::vector<std::u16string> opens{u"xdg-open", pelorn::FromUtf8(page)};
    // Asserted before the two entries are read. Fewer than two means that one way did nothing,
    // more that one way opened help twice.
    ASSERT_EQ(launcher.started.size(), 2u) << where << ": the Help button and F1 each open one page";
    EXPECT_EQ(launcher.started[0], opens) << where << " (Help button)";
    EXPECT_EQ(launcher.started[1], opens) << where << " (F1)";
  }
  // The handler refers to the local message list, so it is replaced before that list goes out of
  // scope.
  pelorn::SetMessageBoxHandler(previous);
  EXPECT_TRUE(messages.empty()) << pelorn::ToUtf8(messages.empty() ? u"" : messages[0]);
  // The library's windows with help: the seven options pages, clear histories, the quick
  // button and key dialog, the two search engine and the two ignore dialogs.
  for (UINT id : {102u, 1605u, 1610u, 1612u, 1620u, 10103u, 10104u, 406u, 404u, 1632u, 1633u, 1641u, 1643u})
    EXPECT_NE(std::find(helped.begin(), helped.end(), id), helped.end()) << "template " << id << " has no help";
}

// Removing the folder deletes the help link an earlier test may have made but does not follow it,
// so the documentation tree behind it stays whole.
TEST(HelpPages, ATopicWithoutAPageSaysSoInAMessage) {
  // No help tree at all: neither the topic nor the index.
  std::filesystem::remove_all(pelorn::test::TestRoot() + "/home/.local/share/doc/pelorn");
  std::vector<std::u16string> messages;
  auto previous = pelorn::SetMessageBoxHandler([&](const std::u16string& text, unsigned, void*) {
    messages.push_back(text);
    return IDOK;
  });
  pelorn::test::RecordingLauncher launcher;
  // Returns 0 where an opened page returns 1. With the index gone as well there is nothing to fall
  // back on, so a message is expected and no command.
  EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"4"), 0);
  pelorn::SetMessageBoxHandler(previous);
  EXPECT_TRUE(launcher.started.empty());
  ASSERT_EQ(messages.size(), 1u);
  // Searches for the sentence within the message, so further text around it is allowed. The "9/4"
  // in it is the section and topic asked for.
  EXPECT_NE(messages[0].find(u"No help page is installed for this topic (9/4)"), std::u16string::npos);
}
