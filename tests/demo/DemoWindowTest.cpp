// The demo window driven as a person uses it, offscreen, with a private HOME: the options
// dialog and the window's opacity, key map shortcuts, quick buttons, web search and the file
// manager pane, each checked where it lands (the window, the terminal area, the launcher, the
// files on disk).
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QKeySequenceEdit>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sys/stat.h>
#include <map>
#include <memory>
#include <string>

#include <pelorn/file_manager/FileManagerListCtrl.h>
#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyBindingEdit.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Catalogue.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandList.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

#include "AppearanceBar.h"
#include "DemoWindow.h"
#include "Picture.h"
#include "QuickBar.h"
#include "TerminalView.h"
#include "support/RecordingLauncher.h"
#include "support/TestEnvironment.h"
#include "support/ui/FileListRows.h"
#include "support/ui/PaneHostWait.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"
#include "support/ui/WindowAudit.h"

namespace {
namespace fs = std::filesystem;
using pelorn::demo::DemoSettings;
using pelorn::demo::DemoWindow;
using pelorn::test::ProcessEvents;
using pelorn::test::ReadTextFile;

std::string ConfigHome() { return std::getenv("XDG_CONFIG_HOME"); }
std::string OptionsFile() { return ConfigHome() + "/Pelorn/Pelorn.ini"; }

class Demo : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each case starts from no settings at all, whatever the cases before it saved.
    for (const fs::directory_entry& entry : fs::directory_iterator(ConfigHome())) fs::remove_all(entry.path());
    // As a program start leaves it: the data folder is made when the options are first used.
    fs::create_directory(ConfigHome() + "/Pelorn");
    m_folder = fs::path(m_dir.path().toStdString()) / "served";
    fs::create_directories(m_folder / "docs");
    std::ofstream(m_folder / "notes.txt") << "first notes\n";
  }
  // The window over the served folder with `set` in memory (or the set files when null).
  DemoWindow& Open(std::unique_ptr<CQuickCommandList> set = pelorn::demo::MakeSampleQuickSet(),
                   std::string setName = {}) {
    DemoSettings settings;
    settings.folder = m_folder.string();
    settings.downloadFolder = m_dir.path().toStdString();
    settings.quickSetInMemory = std::move(set);
    settings.quickSet = std::move(setName);
    settings.dark = m_dark;
    m_window = std::make_unique<DemoWindow>(std::move(settings));
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    ProcessEvents();
    WaitForPane();
    return *m_window;
  }
  // Until the pane's host has done every request and the pane shows the results.
  void WaitForPane() {
    if (m_window && m_window->Host()) {
      EXPECT_TRUE(pelorn::test::WaitUntilIdle(*m_window->Host()));
    }
  }
  // Every message box and file dialog is answered from the test's script (none unless given).
  pelorn::test::ScriptedPrompts m_prompts;
  QTemporaryDir m_dir;
  fs::path m_folder;
  std::unique_ptr<DemoWindow> m_window;
  bool m_dark = false;  // the theme the window starts with
};

// The options dialog on its View page with transparency switched on; `finish` closes it.
void ToggleTransparencyInOptions(DemoWindow& window, std::function<void(QWidget*)> finish) {
  pelorn::test::WhenModal([&window, finish](QWidget* sheet) {
    pelorn::test::ClickTab(sheet, 3);  // View
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    pelorn::test::Click(sheet, IDC_VIEW_TRANSPARENT);
    EXPECT_NEAR(window.windowOpacity(), 0.4, 0.01);  // 60 % transparent while previewed
    auto* slider = qobject_cast<QSlider*>(pelorn::test::Control(sheet, IDC_VIEW_PERCENT));
    ASSERT_NE(slider, nullptr);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);  // 90 %
    EXPECT_NEAR(window.windowOpacity(), 0.1, 0.01);
    finish(sheet);
  });
}

TEST_F(Demo, OptionsOkKeepsTheTransparencyPreviewAndSavesIt) {
  DemoWindow& window = Open();
  ToggleTransparencyInOptions(window, [](QWidget* sheet) { pelorn::test::PressOk(sheet); });
  EXPECT_EQ(window.OpenOptions(), 1);
  EXPECT_NEAR(window.windowOpacity(), 0.1, 0.01);
  const std::string saved = ReadTextFile(OptionsFile());
  EXPECT_NE(saved.find("Transparent=1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("TransPercent=90"), std::string::npos) << saved;
}

TEST_F(Demo, TheFirstOptionsOkOfANewUserSucceedsAndMakesThePrivateSessionFolder) {
  const std::string sessions = ConfigHome() + "/Pelorn/Sessions";
  DemoWindow& window = Open();
  ASSERT_FALSE(fs::exists(sessions)) << "the demo makes no session folder of its own";
  pelorn::test::WhenModal([](QWidget* sheet) {
    pelorn::test::ClickTab(sheet, 0);  // General, which shows the default session folder
    pelorn::test::PressOk(sheet);
  });
  EXPECT_EQ(window.OpenOptions(), 1);
  EXPECT_EQ(m_prompts.Messages(), std::vector<std::u16string>{});
  struct stat st {};
  ASSERT_EQ(stat(sessions.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The dialogs the window opens stand out in either theme it starts with: texts and the
// outlines of check boxes and radio buttons, measured from the pixels.
TEST_F(Demo, TheOptionsSheetIsReadableInTheLightAndTheDarkTheme) {
  for (bool dark : {false, true}) {
    m_dark = dark;
    DemoWindow& window = Open();
    EXPECT_EQ(CZrVisualManagerWindows::GetThis()->IsDarkTheme() != FALSE, dark);
    std::vector<std::string> faults;
    pelorn::test::WhenModal([&](QWidget* sheet) {
      for (int page : {0, 6}) {  // General (radio buttons), Advanced (the grid's check boxes)
        pelorn::test::ClickTab(sheet, page);
        ProcessEvents();
        for (const std::string& fault : pelorn::test::AuditContrast(sheet, dark ? "dark" : "light")) faults.push_back(fault);
      }
      pelorn::test::PressCancel(sheet);
    });
    window.OpenOptions();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << (faults.empty() ? "" : faults.front());
  }
  CZrVisualManagerWindows::GetThis()->SetDarkTheme(FALSE);
}

TEST_F(Demo, OptionsCancelRestoresTheOpacityAndSavesNothing) {
  DemoWindow& window = Open();
  ToggleTransparencyInOptions(window, [](QWidget* sheet) { pelorn::test::PressCancel(sheet); });
  EXPECT_EQ(window.OpenOptions(), 0);
  EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
  EXPECT_EQ(ReadTextFile(OptionsFile()).find("Transparent=1"), std::string::npos);
}

TEST_F(Demo, MenusCarryTheDefaultShortcutsAndAKeyMapReloadChangesThem) {
  DemoWindow& window = Open();
  QAction* options = window.CommandAction(527);  // ID_TOOLS_OPTIONS
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->text(), QStringLiteral("&Options..."));  // it opens a dialog
  QAction* newSession = window.CommandAction(57600);  // ID_FILE_NEW, Alt+N by default
  ASSERT_NE(newSession, nullptr);
  EXPECT_EQ(newSession->shortcut(), QKeySequence(QStringLiteral("Alt+N")));
  EXPECT_TRUE(options->shortcuts().isEmpty());

  // The key map edited as the key map editor stores it, then reloaded.
  {
    CKeymapFile file(pelorn::kDefaultAcceleratorTableId, nullptr);
    std::u16string key = u"ctrl+shift+f7";
    ASSERT_EQ(pelorn::SetKeyBinding(file, key, 0, u"ID_TOOLS_OPTIONS", u"", u""), pelorn::KeyBindingFault::kNone);
    std::u16string send = u"Ctrl+Alt+U";
    ASSERT_EQ(pelorn::SetKeyBinding(file, send, 1, u"uptime\r\n", u"", u""), pelorn::KeyBindingFault::kNone);
    std::u16string alt = u"Alt+N";
    ASSERT_EQ(pelorn::SetKeyBinding(file, alt, 0, u"ID_EDIT_CLEAR_SCREEN", u"", u""), pelorn::KeyBindingFault::kNone);
    ASSERT_EQ(file.Write(), 1);
  }
  window.ReloadKeyMap();
  EXPECT_EQ(options->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+F7"))});
  EXPECT_TRUE(newSession->shortcuts().isEmpty());  // Alt+N now clears the screen
  EXPECT_TRUE(window.CommandAction(32833)->shortcuts().contains(QKeySequence(QStringLiteral("Alt+N"))));

  // The send-text key is an action of the window: pressing it sends the text.
  QAction* sendKey = nullptr;
  for (QAction* action : window.KeyActions()) {
    if (action->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Alt+U")))) sendKey = action;
  }
  ASSERT_NE(sendKey, nullptr);
  window.Terminal().setFocus();
  QTest::keyClick(&window.Terminal(), Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  ProcessEvents();
  EXPECT_TRUE(window.Terminal().Transcript().endsWith(QStringLiteral("$ uptime"))) << window.Terminal().Transcript().toStdString();
}

// The menu bar's titles in order, as shown (with their mnemonics).
QStringList MenuBarTitles(DemoWindow& window) {
  QStringList titles;
  for (QAction* action : window.menuBar()->actions()) titles << action->text();
  return titles;
}

// The appearance bar's labels, as shown.
QString LabelTexts(DemoWindow& window) {
  QStringList texts;
  for (QLabel* label : window.Appearance().Labels()) texts << label->text();
  return texts.join(u' ');
}

TEST_F(Demo, MenuBarMnemonicsLeaveTheKeyMapsAltKeysToTheKeyMap) {
  DemoWindow& window = Open();
  // The default keys take Alt+M (the session manager's search), N, O, P and R.
  EXPECT_EQ(MenuBarTitles(window).join(u' '),
            QStringLiteral("&File &Edit &View &Tools &Schemes F&ile Manager &Commands &Help"));
  EXPECT_EQ(LabelTexts(window), QStringLiteral("Co&lour scheme: T&ypeface: Si&ze:"));
  {
    CKeymapFile file(pelorn::kDefaultAcceleratorTableId, nullptr);
    for (std::u16string key : {u"Alt+M", u"Alt+H"})
      ASSERT_EQ(pelorn::SetKeyBinding(file, key, 0, u"ID_EDIT_CLEAR_SCREEN", u"", u""), pelorn::KeyBindingFault::kNone);
    ASSERT_EQ(file.Write(), 1);
  }
  window.ReloadKeyMap();
  EXPECT_EQ(MenuBarTitles(window).join(u' '),
            QStringLiteral("&File &Edit &View &Tools &Schemes F&ile Manager &Commands He&lp"));
  EXPECT_EQ(LabelTexts(window), QStringLiteral("Colo&ur scheme: T&ypeface: Si&ze:"));
  // Alt+M is the key map's alone: it clears the screen.
  ASSERT_FALSE(window.Terminal().Transcript().isEmpty());
  window.Terminal().setFocus();
  QTest::keyClick(&window.Terminal(), Qt::Key_M, Qt::AltModifier);
  ProcessEvents();
  EXPECT_TRUE(window.Terminal().Transcript().isEmpty()) << window.Terminal().Transcript().toStdString();
}

TEST_F(Demo, TheAltMenuKeyOptionGivesOrTakesTheMenuBarsMnemonics) {
  pelorn::test::WriteTextFile(OptionsFile(), "[PelornOptions]\nEnableAltMenuKey=0\n");
  DemoWindow& window = Open();
  EXPECT_EQ(MenuBarTitles(window).join(u' '), QStringLiteral("File Edit View Tools Schemes File Manager Commands Help"));
  // The appearance bar's labels keep theirs: they are not menus.
  EXPECT_EQ(LabelTexts(window), QStringLiteral("&Colour scheme: &Typeface: &Size:"));
  // Switched on (as the Advanced page's check does), the menus get theirs when the options
  // dialog closes with OK.
  CGlobalOption::GetInstance().EnableAltMenuKey = 1;
  pelorn::test::WhenModal([](QWidget* sheet) { pelorn::test::PressOk(sheet); });
  ASSERT_EQ(window.OpenOptions(), 1);
  EXPECT_EQ(MenuBarTitles(window).join(u' '),
            QStringLiteral("&File &Edit &View &Tools &Schemes F&ile Manager &Commands &Help"));
  EXPECT_NE(ReadTextFile(OptionsFile()).find("EnableAltMenuKey=1"), std::string::npos);
}

TEST_F(Demo, ToolsHasOneEntryThatCustomisesAKey) {
  DemoWindow& window = Open();
  QStringList tools;
  for (QAction* menu : window.menuBar()->actions())
    if (menu->text() == QStringLiteral("&Tools"))
      for (QAction* action : menu->menu()->actions()) tools << action->text().remove(u'&');
  EXPECT_EQ(tools.filter(QStringLiteral("Custom")), QStringList({QStringLiteral("Custom Key Map...")}));
  EXPECT_EQ(tools.filter(QStringLiteral("a Key")), QStringList());
}

TEST_F(Demo, AKeyBoundThroughTheKeyDialogsIsStoredAndActsAtOnce) {
  DemoWindow& window = Open();
  pelorn::test::WhenModal([](QWidget* askForKey) {
    auto* edit = askForKey->findChild<QWidget*>(QStringLiteral("keyEdit"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    pelorn::test::WhenModal([](QWidget* dialog) {
      pelorn::test::ChooseEntry(dialog, IDC_KC_KIND, 1);  // send text
      pelorn::test::TypeInto(dialog, IDC_KC_TEXT, u"df -h");
      pelorn::test::PressOk(dialog);
    });
    // One key is bound: the focus has left the key box, so Enter is OK.
    ProcessEvents();
    ASSERT_NE(QApplication::focusWidget(), edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  window.RunCommand(32926);  // ID_TOOLS_KEYMAP
  const std::string stored = ReadTextFile(ConfigHome() + "/Pelorn/CustomKeyMap.ckm");
  EXPECT_NE(stored.find("Ctrl+Shift+F8=[1]df -h"), std::string::npos) << stored;
  QAction* bound = nullptr;
  for (QAction* action : window.KeyActions()) {
    if (action->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+F8")))) bound = action;
  }
  ASSERT_NE(bound, nullptr);
  bound->trigger();
  EXPECT_TRUE(window.Terminal().Transcript().endsWith(QStringLiteral("$ df -h")));
}

TEST_F(Demo, APunctuationKeyAndANumberPadKeyAreBoundAsPressedAndAct) {
  DemoWindow& window = Open();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* shown;   // the key as the key customisation dialog shows it
    const char* stored;  // its line in the key map file
    const char16_t* text;
  } cases[] = {
      {Qt::Key_Comma, Qt::ControlModifier, "Ctrl+,", "Ctrl+,=[1]pwd", u"pwd"},
      {Qt::Key_5, Qt::KeypadModifier, "Num 5", "Num 5=[1]uptime", u"uptime"},
      {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+Page Up", "Ctrl+Page Up=[1]ls", u"ls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    pelorn::test::WhenModal([&c](QWidget* askForKey) {
      auto* edit = askForKey->findChild<QWidget*>(QStringLiteral("keyEdit"));
      ASSERT_NE(edit, nullptr);
      QTest::keyClick(edit, c.key, c.modifiers);
      // The key box shows the key in the same words as the next dialog.
      auto* box = qobject_cast<QLineEdit*>(edit);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text().toStdString(), c.shown);
      pelorn::test::WhenModal([&c](QWidget* dialog) {
        auto* key = qobject_cast<QLabel*>(pelorn::test::Control(dialog, IDC_KC_KEY));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->text().toStdString(), c.shown);
        pelorn::test::ChooseEntry(dialog, IDC_KC_KIND, 1);  // send text
        pelorn::test::TypeInto(dialog, IDC_KC_TEXT, c.text);
        pelorn::test::PressOk(dialog);
      });
      ProcessEvents();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    window.RunCommand(32926);  // ID_TOOLS_KEYMAP
    EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), std::string("Bound ") + c.shown);
    const std::string stored = ReadTextFile(ConfigHome() + "/Pelorn/CustomKeyMap.ckm");
    EXPECT_NE(stored.find(c.stored), std::string::npos) << stored;
    // Pressed in the terminal, the key sends its text.
    QApplication::setActiveWindow(&window);
    window.Terminal().setFocus();
    QTest::keyClick(&window.Terminal(), c.key, c.modifiers);
    ProcessEvents();
    EXPECT_TRUE(window.Terminal().Transcript().endsWith(QStringLiteral("$ ") + QString::fromStdU16String(c.text)))
        << window.Terminal().Transcript().toStdString();
  }
}

TEST_F(Demo, AKeyTheKeyMapCannotNameIsRefusedAndNothingIsStored) {
  DemoWindow& window = Open();
  const std::string keyMapFile = ConfigHome() + "/Pelorn/CustomKeyMap.ckm";
  const std::string before = fs::exists(keyMapFile) ? ReadTextFile(keyMapFile) : std::string();
  // The number pad's decimal key and Caps Lock have virtual keys but no key name.
  const Qt::Key keys[] = {Qt::Key_Period, Qt::Key_CapsLock};
  const Qt::KeyboardModifiers modifiers[] = {Qt::KeypadModifier, Qt::ControlModifier};
  for (int i = 0; i < 2; ++i) {
    pelorn::test::WhenModal([&](QWidget* askForKey) {
      QTest::keyClick(askForKey->findChild<QWidget*>(QStringLiteral("keyEdit")), keys[i], modifiers[i]);
      ProcessEvents();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    window.RunCommand(32926);  // ID_TOOLS_KEYMAP: no key customisation dialog follows
    EXPECT_TRUE(window.statusBar()->currentMessage().endsWith(QStringLiteral(" cannot be bound")))
        << window.statusBar()->currentMessage().toStdString();
  }
  EXPECT_EQ(fs::exists(keyMapFile) ? ReadTextFile(keyMapFile) : std::string(), before);
}

// What a menu draws for an item: its text with the key after a tab.
struct MenuItemProbe : QMenu {
  QString Drawn(QAction* action) {
    addAction(action);
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    return option.text;
  }
};

TEST_F(Demo, MenusShowTheKeysOfTheKeyMapInItsOwnWords) {
  DemoWindow& window = Open();
  struct Case {
    unsigned command;
    const char* key;  // the first key the default key map gives it
  } cases[] = {
      {57634, "Ctrl+Insert"},    // ID_EDIT_COPY (Qt would say Ctrl+Ins)
      {32883, "Shift+Page Up"},  // ID_SCROLL_PAGEUP
      {32962, "Ctrl+Num +"},     // ID_FONT_SIZE_INCREASE
      {33011, "Ctrl+Num 0"},     // ID_RESET_FONT_SIZE
  };
  for (const Case& c : cases) {
    QAction* action = window.CommandAction(c.command);
    ASSERT_NE(action, nullptr) << c.command;
    MenuItemProbe probe;
    const QString drawn = probe.Drawn(action);
    EXPECT_TRUE(drawn.endsWith(QStringLiteral("\t") + QString::fromUtf8(c.key))) << drawn.toStdString();
    EXPECT_EQ(drawn.count(u'\t'), 1) << drawn.toStdString();
  }
  // Reloaded, an item still shows one key.
  window.ReloadKeyMap();
  MenuItemProbe probe;
  const QString drawn = probe.Drawn(window.CommandAction(57634));
  EXPECT_TRUE(drawn.endsWith(QStringLiteral("\tCtrl+Insert"))) << drawn.toStdString();
  EXPECT_EQ(drawn.count(u'\t'), 1) << drawn.toStdString();
}

TEST_F(Demo, QuickButtonsSendTheirTextAndStartTheirProgramThroughTheLauncher) {
  pelorn::test::RecordingLauncher launcher;
  DemoWindow& window = Open();
  pelorn::demo::QuickBar& bar = window.QuickButtons();
  ASSERT_EQ(bar.ButtonCount(), 6);
  ASSERT_EQ(bar.Button(1)->text(), QStringLiteral("Disk usage"));
  QTest::mouseClick(bar.Button(1), Qt::LeftButton);
  EXPECT_TRUE(window.Terminal().Transcript().endsWith(QStringLiteral("demo@pelorn:~$ df -h")));

  ASSERT_EQ(bar.Button(4)->text(), QStringLiteral("Notes"));
  QTest::mouseClick(bar.Button(4), Qt::LeftButton);
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0], (std::vector<std::u16string>{u"xdg-open", u"notes.txt"}));

  ASSERT_EQ(bar.Button(5)->text(), QStringLiteral("Clear"));  // a menu command: clear screen
  QTest::mouseClick(bar.Button(5), Qt::LeftButton);
  EXPECT_TRUE(window.Terminal().Transcript().isEmpty());
}

// The next quick command dialog gets a label and a text to send, then OK.
void AnswerQuickCommandDialog(std::u16string label, std::u16string text) {
  pelorn::test::WhenModal([label, text](QWidget* dialog) {
    pelorn::test::TypeInto(dialog, IDC_KC_LABEL, label);
    pelorn::test::TypeInto(dialog, IDC_KC_TEXT, text);
    pelorn::test::PressOk(dialog);
  });
}

// A set file of the user's, as the host reads it: "Work", one button "Who" sending who. The
// folder of the set files.
std::string WriteWorkSet() {
  const std::string folder = ConfigHome() + "/Pelorn/QuickButton Files";
  fs::create_directories(folder);
  CQuickCommandList set;
  CQuickCommand command;
  command.m_strLabel = u"Who";
  command.m_nType = 1;
  command.m_strText = u"who";
  command.m_bVisible = 1;
  set.Add(command);
  EXPECT_EQ(set.Save(pelorn::FromUtf8(folder + "/Work.qbl")), 1);
  return folder;
}

TEST_F(Demo, AQuickButtonEditedInTheDialogIsStoredInItsSetFile) {
  const std::string folder = WriteWorkSet();
  DemoWindow& window = Open(nullptr, "Work");
  ASSERT_EQ(window.QuickButtons().ButtonCount(), 1);
  AnswerQuickCommandDialog(u"Who is on", u"who -a");
  window.EditQuickButton(0);
  EXPECT_EQ(window.QuickButtons().Button(0)->text(), QStringLiteral("Who is on"));
  CQuickCommandList stored;
  ASSERT_EQ(stored.Load(pelorn::FromUtf8(folder + "/Work.qbl")), 1);
  ASSERT_EQ(stored.GetCount(), 1);
  EXPECT_EQ(stored.FindIndex(0)->m_strLabel, u"Who is on");
  EXPECT_EQ(stored.FindIndex(0)->m_strText, u"who -a");
}

// What another program does to a set file: its own temporary file renamed over it.
void ReplaceSetFile(const std::string& path, const std::vector<std::u16string>& labels) {
  CQuickCommandList set;
  for (const std::u16string& label : labels) {
    CQuickCommand command;
    command.m_strLabel = label;
    command.m_nType = 1;
    command.m_strText = u"true";
    command.m_bVisible = 1;
    set.Add(command);
  }
  // The bytes as this library writes them, put in a file of the other program's making.
  const std::string folder = fs::path(path).parent_path().string();
  ASSERT_EQ(set.Save(pelorn::FromUtf8(folder + "/.scratch")), 1);
  const std::string bytes = ReadTextFile(folder + "/.scratch");
  fs::remove(folder + "/.scratch");
  std::ofstream(folder + "/.another-program.tmp", std::ios::binary) << bytes;
  fs::rename(folder + "/.another-program.tmp", path);
}

// Runs the event loop until `done` or about two seconds have passed.
bool EventsUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 200 && !done(); ++i) {
    ProcessEvents();
    QTest::qWait(10);
  }
  return done();
}

TEST_F(Demo, AQuickButtonSetChangedByAnotherProgramIsShownAndAnEditUnderwayKeepsItsButton) {
  const std::string path = WriteWorkSet() + "/Work.qbl";
  DemoWindow& window = Open(nullptr, "Work");
  ASSERT_EQ(window.QuickButtons().ButtonCount(), 1);
  ReplaceSetFile(path, {u"Who", u"Uptime"});
  ASSERT_TRUE(EventsUntil([&] { return window.QuickButtons().ButtonCount() == 2; }))
      << "the quick bar still shows " << window.QuickButtons().ButtonCount() << " buttons";
  EXPECT_EQ(window.QuickButtons().Button(1)->text(), QStringLiteral("Uptime"));

  // Changed again while the first button's editor is open: the edit lands on the button it
  // was opened on, and the bar then shows the file as the edit left it.
  pelorn::test::WhenModal([&path](QWidget* dialog) {
    ReplaceSetFile(path, {u"Who", u"Uptime", u"Date"});
    QTest::qWait(500);  // the change is seen meanwhile
    pelorn::test::TypeInto(dialog, IDC_KC_LABEL, u"Who is on");
    pelorn::test::PressOk(dialog);
  });
  window.EditQuickButton(0);
  QTest::qWait(800);  // the deferred reading of the set, after the editor closed
  ASSERT_EQ(window.QuickButtons().ButtonCount(), 2);
  EXPECT_EQ(window.QuickButtons().Button(0)->text(), QStringLiteral("Who is on"));
  CQuickCommandList stored;
  ASSERT_EQ(stored.Load(pelorn::FromUtf8(path)), 1);
  EXPECT_EQ(stored.GetCount(), 2);
}

TEST_F(Demo, AQuickButtonSetThatCannotBeSavedIsNamedWithItsReason) {
  const std::string folder = WriteWorkSet();
  DemoWindow& window = Open(nullptr, "Work");
  // The set file has become a folder since it was read.
  const std::string path = folder + "/Work.qbl";
  fs::remove(path);
  fs::create_directory(path);
  m_prompts.AnswerMessage(IDOK, [&path](const pelorn::test::AskedPrompt& asked) {
    // The path in quotes, then the reason in words, as one sentence.
    const std::u16string head = pelorn::FromUtf8("The quick button set could not be saved to \"" + path + "\": ");
    EXPECT_EQ(asked.text.substr(0, head.size()), head) << pelorn::ToUtf8(asked.text);
    EXPECT_NE(asked.text.find(u"folder", head.size()), std::u16string::npos) << pelorn::ToUtf8(asked.text);
    EXPECT_EQ(asked.text.back(), u'.');
  });
  AnswerQuickCommandDialog(u"Who is on", u"who -a");
  window.EditQuickButton(0);
  EXPECT_EQ(m_prompts.Messages().size(), 1u);
  EXPECT_EQ(window.QuickButtons().Button(0)->text(), QStringLiteral("Who is on"));  // kept in memory
  EXPECT_TRUE(fs::is_directory(path));
}

// Deleting a quick button or a scheme asks first, naming it, with No the default: a stray
// Enter keeps it.
TEST_F(Demo, DeletingAQuickButtonOrASchemeAsksWithNoTheDefault) {
  DemoWindow& window = Open();
  const int buttons = window.QuickButtons().ButtonCount();
  ASSERT_GT(buttons, 0);
  const std::u16string label = pelorn::ui::FromQString(window.QuickButtons().Button(0)->text());
  m_prompts.AnswerMessage(IDNO, [&label](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Delete the quick button \"" + label + u"\"?");
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2);
  });
  window.DeleteQuickButton(0);
  EXPECT_EQ(window.QuickButtons().ButtonCount(), buttons);
  window.ChooseScheme(QStringLiteral("New Black"));
  m_prompts.AnswerMessage(IDNO, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Delete the colour scheme \"New Black\" and its file?");
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2);
  });
  window.DeleteScheme();
  EXPECT_TRUE(window.Summary().contains(QStringLiteral("Scheme: New Black")));
}

TEST_F(Demo, ASetFileThatCannotBeReadIsNeverReplaced) {
  const std::string folder = ConfigHome() + "/Pelorn/QuickButton Files";
  fs::create_directories(folder);
  // A set of a layout this build does not know.
  const std::string foreign = "[Info]\nVersion=9.4\nCount=1\n[QuickButton]\nButton0=future layout\n";
  pelorn::test::WriteTextFile(folder + "/Later.qbl", foreign);
  DemoWindow& window = Open(nullptr, "Later");
  EXPECT_EQ(window.QuickButtons().ButtonCount(), 0);
  AnswerQuickCommandDialog(u"Uptime", u"uptime");
  window.AddQuickButton();
  EXPECT_EQ(window.QuickButtons().ButtonCount(), 1);  // the button is there to use
  EXPECT_EQ(ReadTextFile(folder + "/Later.qbl"), foreign);
}

TEST_F(Demo, SearchingTheSelectedTextOpensTheDefaultEnginesAddress) {
  pelorn::test::WriteTextFile(OptionsFile(),
                              "[SearchEngineList]\nCount=2\nDefaultSearchEngine=1\n"
                              "SearchEngine0.Name=Other\nSearchEngine0.Query=https://other.example/?q=%s\n"
                              "SearchEngine1.Name=Docs\nSearchEngine1.Query=https://docs.example/find?q=%s&lang=en\n");
  pelorn::test::RecordingLauncher launcher;
  DemoWindow& window = Open();
  pelorn::demo::TerminalView& terminal = window.Terminal();
  // Nothing selected: nothing opened.
  window.RunCommand(32855);  // ID_TOOLS_WSE_DEFAULT_SEARCH
  EXPECT_TRUE(launcher.started.empty());

  const int at = terminal.toPlainText().indexOf(QStringLiteral("connection refused"));
  ASSERT_GE(at, 0);
  QTextCursor cursor = terminal.textCursor();
  cursor.setPosition(at);
  cursor.setPosition(at + 18, QTextCursor::KeepAnchor);
  terminal.setTextCursor(cursor);
  window.RunCommand(32855);
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0],
            (std::vector<std::u16string>{u"xdg-open", u"https://docs.example/find?q=connection%20refused&lang=en"}));

  // The same from the terminal's context menu.
  std::unique_ptr<QMenu> menu(window.TerminalMenu());
  QAction* search = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Search the &web")) search = action;
  }
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(search->isEnabled());
  search->trigger();
  ASSERT_EQ(launcher.started.size(), 2u);
  EXPECT_EQ(launcher.started[1], launcher.started[0]);
  cursor.clearSelection();
  terminal.setTextCursor(cursor);
  std::unique_ptr<QMenu> nothingSelected(window.TerminalMenu());
  EXPECT_FALSE(nothingSelected->actions().back()->isEnabled());
}

// Renames the row `name` as a person does: its label edited, `typed` over the selected base
// name, Enter.
void RenameInPane(CFileManagerListCtrl& list, const std::u16string& name, const QString& typed) {
  const int row = list.FindItemCaseSensitive(name);
  ASSERT_GE(row, 0);
  list.UnselectAllItems();
  list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ASSERT_TRUE(list.EditLabel(row));
  CEdit* edit = list.GetEditControl();
  ASSERT_NE(edit, nullptr);
  auto* editor = qobject_cast<QLineEdit*>(edit->GetSafeWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, typed);
  QTest::keyClick(editor, Qt::Key_Return);
  ProcessEvents();
}

TEST_F(Demo, ARefusedRenameIsShownAndThePaneKeepsTheNameOnDisk) {
  DemoWindow& window = Open();
  // Made after the pane listed the folder, so only the disk knows the name is taken.
  std::ofstream(m_folder / "diary.txt") << "the diary\n";
  m_prompts.AnswerMessage(IDOK, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Cannot rename notes.txt: File exists");
    EXPECT_EQ(asked.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
  });
  CFileManagerListCtrl& list = window.Pane().m_wndList;
  RenameInPane(list, u"notes.txt", QStringLiteral("diary"));
  WaitForPane();
  EXPECT_EQ(m_prompts.Messages().size(), 1u);
  EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Cannot rename notes.txt: File exists"));
  // Both files as they were, and the pane lists them so.
  EXPECT_EQ(ReadTextFile((m_folder / "notes.txt").string()), "first notes\n");
  EXPECT_EQ(ReadTextFile((m_folder / "diary.txt").string()), "the diary\n");
  EXPECT_GE(list.FindItemCaseSensitive(u"notes.txt"), 0);
  EXPECT_GE(list.FindItemCaseSensitive(u"diary.txt"), 0);
  EXPECT_EQ(list.GetItemCount(), 3);  // docs, diary.txt, notes.txt
}

TEST_F(Demo, ANameAlreadyListedAndADeleteAreToldInWordsOfThisMachine) {
  DemoWindow& window = Open();
  CFileManagerListCtrl& list = window.Pane().m_wndList;
  m_prompts.AnswerMessage(IDOK, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"This folder already holds an entry named \"notes.txt\". Please choose another name.");
  });
  RenameInPane(list, u"docs", QStringLiteral("notes.txt"));
  EXPECT_EQ(m_prompts.Messages().size(), 1u);
  EXPECT_GE(list.FindItemCaseSensitive(u"docs"), 0);
  EXPECT_TRUE(fs::is_directory(m_folder / "docs"));

  // One local file: the question names it and no server.
  m_prompts.AnswerMessage(IDYES, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Delete \"notes.txt\"?");
  });
  pelorn::test::SelectRows(list, {u"notes.txt"});
  list.GetSafeWidget()->setFocus();
  QWidget* view = QApplication::focusWidget();
  ASSERT_NE(view, nullptr);
  QTest::keyClick(view, Qt::Key_Delete);
  WaitForPane();
  EXPECT_EQ(m_prompts.Messages().size(), 2u);
  EXPECT_FALSE(fs::exists(m_folder / "notes.txt"));
}

// A picture of a large folder is drawn once the host has listed it all: it shows the folder's
// rows, not the empty list of a listing still under way.
TEST_F(Demo, APictureOfALargeFolderWaitsForItsWholeListing) {
  constexpr int kFiles = 20000;
  for (int i = 0; i < kFiles; ++i) std::ofstream(m_folder / ("file-" + std::to_string(i) + ".txt"));
  DemoSettings settings;
  settings.folder = m_folder.string();
  settings.downloadFolder = m_dir.path().toStdString();
  settings.quickSetInMemory = pelorn::demo::MakeSampleQuickSet();
  DemoWindow window(std::move(settings));
  const std::string picture = m_dir.path().toStdString() + "/large.png";
  ASSERT_TRUE(pelorn::demo::RenderWindowPicture(window, picture, false));
  // Read at once, without letting the event loop turn again.
  ASSERT_NE(window.Host(), nullptr);
  EXPECT_FALSE(window.Host()->Busy());
  CFileManagerListCtrl& list = window.Pane().m_wndList;
  EXPECT_EQ(list.GetItemCount(), kFiles + 2);  // the files, docs and notes.txt
  EXPECT_GE(list.FindItemCaseSensitive(u"file-19999.txt"), 0);
  EXPECT_GT(fs::file_size(picture), 0u);
}

TEST_F(Demo, AFifoDroppedOnThePaneIsRefusedAtOnce) {
  const fs::path fifo = fs::path(m_dir.path().toStdString()) / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(fs::path(m_dir.path().toStdString()) / "plain.txt") << "plain\n";
  DemoWindow& window = Open();
  m_prompts.AnswerMessage(IDOK, [&fifo](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Cannot upload " + pelorn::FromUtf8(fifo.string()) + u": not a regular file");
  });
  // Without the refusal the upload would wait for a writer of the FIFO forever. The pane
  // drops only regular files, but the entry can change between its look and the copy: the
  // request goes to the host as the pane sends it.
  ::SendCopyDataText(window.Pane().m_wndList.GetCoreFrameWnd(), nullptr, pelorn::kRequestUpload,
                     pelorn::FromUtf8(fifo.string() + "|" + (fs::path(m_dir.path().toStdString()) / "plain.txt").string()));
  WaitForPane();
  EXPECT_EQ(m_prompts.Messages().size(), 1u);
  EXPECT_FALSE(fs::exists(m_folder / "pipe"));
  EXPECT_EQ(ReadTextFile((m_folder / "plain.txt").string()), "plain\n");  // the rest is copied
  EXPECT_GE(window.Pane().m_wndList.FindItemCaseSensitive(u"plain.txt"), 0);
}

TEST_F(Demo, ThePaneListsTheFolderAndRenamesOnDisk) {
  DemoWindow& window = Open();
  CFileManagerListCtrl& list = window.Pane().m_wndList;
  const int notes = list.FindItemCaseSensitive(u"notes.txt");
  ASSERT_GE(notes, 0);
  EXPECT_GE(list.FindItemCaseSensitive(u"docs"), 0);
  EXPECT_EQ(window.Host()->Describe(), m_folder.string());

  RenameInPane(list, u"notes.txt", QStringLiteral("diary"));  // the base name is selected
  WaitForPane();
  EXPECT_TRUE(fs::exists(m_folder / "diary.txt"));
  EXPECT_FALSE(fs::exists(m_folder / "notes.txt"));
  EXPECT_GE(list.FindItemCaseSensitive(u"diary.txt"), 0);

  // A new folder is made at once, alone selected, with its name in edit for the person to type.
  window.MakeFolderInPane();
  WaitForPane();
  EXPECT_TRUE(fs::is_directory(m_folder / "New Folder"));
  const int made = list.FindItemCaseSensitive(u"New Folder");
  ASSERT_GE(made, 0);
  EXPECT_EQ(list.GetItemState(made, LVIS_SELECTED), LVIS_SELECTED);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
  ASSERT_TRUE(list.IsEditingLabel());
  CEdit* folderEdit = list.GetEditControl();
  ASSERT_NE(folderEdit, nullptr);
  auto* folderEditor = qobject_cast<QLineEdit*>(folderEdit->GetSafeWidget());
  ASSERT_NE(folderEditor, nullptr);
  EXPECT_EQ(folderEditor->text(), QStringLiteral("New Folder"));
  QTest::keyClicks(folderEditor, QStringLiteral("Reports"));
  QTest::keyClick(folderEditor, Qt::Key_Return);
  WaitForPane();
  EXPECT_TRUE(fs::is_directory(m_folder / "Reports"));
  EXPECT_FALSE(fs::exists(m_folder / "New Folder"));
}

TEST_F(Demo, ADownloadGoesToTheDownloadFolderChosen) {
  DemoWindow& window = Open();
  const fs::path downloads = fs::path(m_dir.path().toStdString()) / "chosen";
  fs::create_directories(downloads);
  m_prompts.AnswerFolder(pelorn::FromUtf8(downloads.string()));
  window.ChooseDownloadFolder();
  CFileManagerListCtrl& list = window.Pane().m_wndList;
  const int notes = list.FindItemCaseSensitive(u"notes.txt");
  ASSERT_GE(notes, 0);
  list.SetItemState(notes, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.OnFileManagerCommand(ID_FILE_MANAGER_DOWNLOAD);
  WaitForPane();
  EXPECT_EQ(ReadTextFile((downloads / "notes.txt").string()), "first notes\n");
  EXPECT_TRUE(fs::exists(m_folder / "notes.txt"));  // a copy, the served file stays
}

// Tab goes through the window top to bottom, then round to the top and through again; Shift+Tab
// goes the same way back.
void ExpectTabRound(DemoWindow& window) {
  pelorn::demo::AppearanceBar& bar = window.Appearance();
  std::vector<QWidget*> expected{
      bar.FaceBox(), bar.SizeBox(),                       // the font and its size
      window.Tabs().tabBar(), &window.Terminal(),          // the terminal's tab, the terminal
      window.Pane().m_wndList.GetSafeWidget()->focusProxy()};  // the file list beside it
  for (int i = 0; window.QuickButtons().Button(i); ++i) expected.push_back(window.QuickButtons().Button(i));
  ASSERT_GE(expected.size(), 7u) << "the quick bar below has buttons";
  expected.push_back(window.QuickButtons().AddButton());  // and its Add Button
  // Then round to the top and through again: no control is left out of the circle, and no
  // stop of the window's own (a list, the tab widget) jumps back into it.
  const std::size_t round = expected.size() + 1;
  expected.push_back(bar.SchemeBox());
  for (std::size_t i = 0; i + 1 < round; ++i) expected.push_back(expected[i]);
  bar.SchemeBox()->setFocus();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "Tab " << i + 1 << " reached "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
  }
  // Shift+Tab goes the same way back.
  for (std::size_t i = expected.size() - 1; i > 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), expected[i - 1]) << "Shift+Tab back to stop " << i
        << " reached " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
  }
}

TEST_F(Demo, TabGoesThroughTheWindowTopToBottom) { ExpectTabRound(Open()); }

// A pane last left in the report view opens in it; its other views, shown first later, take
// its place in the round.
TEST_F(Demo, TabGoesThroughThePaneInEveryViewItIsSwitchedTo) {
  {
    CRegistry key;
    ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey(), 1, KEY_ALL_ACCESS));
    key.SetValue(u"FileManagerStyle", LV_VIEW_DETAILS);
  }
  DemoWindow& window = Open();
  for (UINT view : {ID_VIEW_LARGEICON, ID_VIEW_DETAILS, ID_VIEW_LIST, ID_VIEW_SMALLICON}) {
    SCOPED_TRACE(view);
    window.Pane().m_wndList.SetViewStyle(view);
    ExpectTabRound(window);
  }
}

// The window opens no larger than the screen's free area, so its bars stay in sight.
TEST_F(Demo, TheWindowFitsTheScreen) {
  DemoWindow& window = Open(pelorn::demo::MakeSampleQuickSet(), "Servers");
  const QSize free = window.screen()->availableGeometry().size();
  EXPECT_LE(window.width(), free.width());
  EXPECT_LE(window.height(), free.height());
}

// Narrowed, the window narrows the pane: the terminal keeps the larger part (wider than the
// pane, which never takes more than two fifths of the width once narrowed).
TEST_F(Demo, TheTerminalStaysTheLargerPartWhenTheWindowNarrows) {
  DemoWindow& window = Open();
  QWidget* dock = window.Pane().GetSafeWidget()->parentWidget();
  while (dock && !qobject_cast<QDockWidget*>(dock)) dock = dock->parentWidget();
  ASSERT_NE(dock, nullptr);
  for (int width : {1240, 800, 700}) {
    window.resize(width, 600);
    ProcessEvents();
    EXPECT_GT(window.Tabs().width(), dock->width()) << "at " << width << " px";
    EXPECT_LE(dock->width(), std::max(300, width * 2 / 5)) << "at " << width << " px";
  }
}

// The folder is spelt one way, its path, also below the home folder (never "~").
TEST_F(Demo, TheStatusBarSpellsTheFolderAsItsPath) {
  m_folder = fs::path(std::getenv("HOME")) / "served";
  fs::create_directories(m_folder);
  DemoWindow& window = Open();
  QStringList shown;
  for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) shown << label->text();
  EXPECT_TRUE(shown.contains(QString::fromStdString(m_folder.string()))) << shown.join(u'|').toStdString();
  EXPECT_FALSE(shown.join(u'|').contains(u'~')) << shown.join(u'|').toStdString();
}

TEST_F(Demo, TheStatusBarAndAboutBoxNameWhatIsShown) {
  DemoWindow& window = Open(pelorn::demo::MakeSampleQuickSet(), "Servers");
  window.ChooseScheme(QStringLiteral("New Black"));
  const QString summary = window.Summary();
  EXPECT_TRUE(summary.contains(QStringLiteral("Scheme: New Black"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("Quick button set: Servers (6 buttons)"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QString::fromStdString("Key map file: " + ConfigHome() + "/Pelorn/CustomKeyMap.ckm")))
      << summary.toStdString();
  EXPECT_TRUE(summary.contains(QString::fromStdString("Folder: " + m_folder.string()))) << summary.toStdString();
  // A screen reader reads each status label with its value.
  QStringList spoken;
  for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) spoken << label->accessibleName();
  EXPECT_TRUE(spoken.contains(QStringLiteral("Scheme: New Black"))) << spoken.join(u'|').toStdString();
  EXPECT_TRUE(spoken.contains(QStringLiteral("Quick button set: Servers"))) << spoken.join(u'|').toStdString();
  EXPECT_TRUE(spoken.contains(QString::fromStdString("Folder: " + m_folder.string()))) << spoken.join(u'|').toStdString();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pelorn Demo"));
  EXPECT_EQ(window.Tabs().tabText(0), QStringLiteral("Local demo"));
  // The terminal is drawn in the scheme: New Black's background is 242424.
  EXPECT_EQ(window.Terminal().palette().color(QPalette::Base), QColor(0x24, 0x24, 0x24));
}

// A person with a German locale reads the demo's own texts in German too: the menu bar, the
// tab, the status bar (as shown and as a screen reader says it) and the About box.
TEST_F(Demo, InGermanTheMenusTabStatusBarAndAboutBoxAreGerman) {
  struct German {
    German() {
      pelorn::ui::SetCatalogueFolder(QStringLiteral(PELORN_BINARY_DIR "/translations"));
      installed = pelorn::ui::InstallLanguage({"de"});
    }
    ~German() {
      pelorn::ui::UninstallLanguage();
      pelorn::ui::SetCatalogueFolder({});
    }
    std::string installed;
  } german;
  ASSERT_EQ(german.installed, "de");
  DemoWindow& window = Open(pelorn::demo::MakeSampleQuickSet(), "Servers");
  window.ChooseScheme(QStringLiteral("New Black"));

  QStringList menus;
  for (QAction* action : window.menuBar()->actions()) menus << action->text().remove(u'&');
  for (const char* title : {"Datei", "Bearbeiten", "Ansicht", "Extras", "Schemata", "Dateimanager", "Hilfe"})
    EXPECT_TRUE(menus.contains(QString::fromUtf8(title))) << title << " in " << menus.join(u'|').toStdString();
  EXPECT_EQ(window.Tabs().tabText(0), QStringLiteral("Lokale Demo"));
  // In German too, no two items of one menu (or of the bar) share a mnemonic.
  std::function<void(const QList<QAction*>&, const QString&)> checkMnemonics = [&](const QList<QAction*>& actions,
                                                                                  const QString& where) {
    std::map<QString, QString> taken;
    for (QAction* action : actions) {
      const QString key = QKeySequence::mnemonic(action->text()).toString();
      if (!key.isEmpty() && !taken.emplace(key, action->text()).second)
        ADD_FAILURE() << where.toStdString() << ": " << action->text().toStdString() << " and "
                      << taken[key].toStdString() << " share " << key.toStdString();
      if (action->menu()) checkMnemonics(action->menu()->actions(), action->text());
    }
  };
  checkMnemonics(window.menuBar()->actions(), QStringLiteral("menu bar"));

  QStringList shown, spoken;
  for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
    shown << label->text();
    spoken << label->accessibleName();
  }
  EXPECT_TRUE(shown.contains(QStringLiteral("Schema: New Black"))) << shown.join(u'|').toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Satz: Servers"))) << shown.join(u'|').toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Tasten: CustomKeyMap.ckm"))) << shown.join(u'|').toStdString();
  EXPECT_TRUE(spoken.contains(QStringLiteral("Satz Schnellschaltflächen: Servers"))) << spoken.join(u'|').toStdString();
  EXPECT_TRUE(spoken.contains(QString::fromStdString("Ordner: " + m_folder.string()))) << spoken.join(u'|').toStdString();

  QString aboutTitle, aboutText;
  pelorn::test::WhenModal([&](QWidget* box) {
    aboutTitle = box->windowTitle();
    if (auto* message = qobject_cast<QMessageBox*>(box)) aboutText = message->text();
    box->close();
  });
  window.ShowAbout();
  EXPECT_EQ(aboutTitle, QStringLiteral("Über Pelorn Demo"));
  EXPECT_TRUE(aboutText.contains(QStringLiteral("Ein Hostprogramm von PelornLib"))) << aboutText.toStdString();
  EXPECT_TRUE(aboutText.contains(QStringLiteral("Satz Schnellschaltflächen: Servers (6 Schaltflächen)")))
      << aboutText.toStdString();
}

}  // namespace
