// The Log options page as a person uses it: the restore and open buttons, the connection
// log's box and its browse dialog, and OK's checks of the folder and the file name.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "OptionsPageTestSupport.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/NamedCase.h"

namespace {
using namespace pelorn::test;

// Each test starts with logging on, a valid file name and an existing folder that is not the
// default one. A test that needs another start sets the page's members before it calls Run.
class LogPageTest : public testing::Test {
 protected:
  LogPageTest() {
    defaultFolder = AfxGetDefaultLogFolderPath();
    folder = pelorn::FromUtf8(TestRoot()) + u"/logs";
    // The folder must exist before the sheet opens, so that OK, the open button and the browse
    // dialog meet a missing folder only where a test types one.
    EnsureFolderExistRecursive(folder);
    page.m_strLogFolder = folder;
    page.m_strLogFile = u"Connection.log";
    page.m_bLogConnection = 1;
  }
  // Returns what the sheet returned. Tests that end with OK compare it with IDOK; those that
  // cancel ignore it and look at what the steps collected.
  INT_PTR Run(std::function<void(QWidget*)> steps) { return RunSheet({&page}, std::move(steps)); }
  // The folder and file controls are composites, so the text is read from the line edit inside
  // them. The id must name a control that holds one, as the result of findChild is used directly.
  static std::u16string Text(QWidget* window, int id) {
    return Control(window, id)->findChild<QLineEdit*>()->text().toStdU16String();
  }
  static bool Enabled(QWidget* window, int id) { return Control(window, id)->isEnabled(); }

  std::u16string defaultFolder, folder;
  COptsLogPage page;
  ScriptedPrompts prompts;
  // Collects the commands that the open buttons start, each as a program followed by its
  // arguments, for the tests to compare.
  RecordingLauncher launcher;
};

TEST_F(LogPageTest, RestoreIsEnabledExactlyWhenTheFolderDiffersFromTheDefault) {
  struct Case { std::u16string typed; bool enabled; };
  std::u16string upper = defaultFolder;
  // Changes only the last character, so a default ending in "logs" becomes one ending in "logS".
  // The case proves something only while that character is a lower-case letter; otherwise both
  // paths would be equal.
  upper.back() = static_cast<char16_t>(pelorn::ToUpper(std::u16string(1, upper.back()))[0]);
  const Case cases[] = {{defaultFolder, false}, {upper, true} /* another folder on Linux */,
                        {folder, true}};
  std::vector<bool> enabled;
  std::u16string afterNo, afterRestore;
  // Answers are used in the order they are queued: No for the first press of the restore button,
  // Yes for the second.
  prompts.AnswerMessage(IDNO, [](const AskedPrompt& asked) { EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2); });
  prompts.AnswerMessage(IDYES);
  Run([&](QWidget* window) {
    // The order of the cases matters: the last one leaves the fixture's folder in the box, which
    // is the text that must still be there after No.
    for (const Case& c : cases) {
      TypeInto(window, IDC_LOG_FOLDER, c.typed);
      enabled.push_back(Enabled(window, IDC_LOG_RESTORE_FOLDER));
    }
    // The typed folder goes only on Yes, No being the default.
    Click(window, IDC_LOG_RESTORE_FOLDER);
    afterNo = Text(window, IDC_LOG_FOLDER);
    Click(window, IDC_LOG_RESTORE_FOLDER);
    afterRestore = Text(window, IDC_LOG_FOLDER);
    // The fourth entry: once the default is back in the box there is nothing left to restore, so
    // the button is disabled again.
    enabled.push_back(Enabled(window, IDC_LOG_RESTORE_FOLDER));
    PressCancel(window);
  });
  EXPECT_EQ(enabled, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(afterNo, folder);
  EXPECT_EQ(afterRestore, defaultFolder);
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{u"Put the default log folder back into the box?",
                                                             u"Put the default log folder back into the box?"}));
}

TEST_F(LogPageTest, BoxesDropCharactersAndTheFileBoxFollowsTheCheckBox) {
  std::u16string folderText, fileText;
  std::vector<bool> fileEnabled;
  Run([&](QWidget* window) {
    // The question mark and the bar are dropped while the slashes stay, so "/tmp/a?b|c" becomes
    // "/tmp/abc". The file box likewise turns "x*<y>.log" into "xy.log".
    TypeInto(window, IDC_LOG_FOLDER, u"/tmp/a?b|c");
    TypeInto(window, IDC_LOG_FILE, u"x*<y>.log");
    folderText = Text(window, IDC_LOG_FOLDER);
    fileText = Text(window, IDC_LOG_FILE);
    fileEnabled.push_back(Enabled(window, IDC_LOG_FILE));
    Click(window, IDC_LOG_CONNECTION);
    fileEnabled.push_back(Enabled(window, IDC_LOG_FILE));
    PressCancel(window);
  });
  EXPECT_EQ(folderText, u"/tmp/abc");
  EXPECT_EQ(fileText, u"xy.log");
  EXPECT_EQ(fileEnabled, (std::vector<bool>{true, false}));
}

TEST_F(LogPageTest, OkChecksTheFileNameEvenWithLoggingOffAndCreatesAMissingFolderOnlyWhenAccepted) {
  // Two levels are missing, so accepting the sheet has to create the parent folder as well.
  const std::u16string missing = folder + u"/new/deeper";
  // One answer for each refusal below: first the empty file name, then the folder that cannot be
  // made.
  prompts.AnswerMessage(IDOK);
  prompts.AnswerMessage(IDOK);
  // Starts as true so that the check fails if the step that sets it is never reached.
  bool createdBeforeAccepted = true;
  ASSERT_EQ(Run([&](QWidget* window) {
              TypeInto(window, IDC_LOG_FOLDER, missing);
              TypeInto(window, IDC_LOG_FILE, u"sub/");
              Click(window, IDC_LOG_CONNECTION);  // logging off
              PressOk(window);  // the file name part is empty
              // Read between the refused OK and the accepted one. The folder box already names the
              // missing folder here, so this shows that a refusal creates nothing.
              createdBeforeAccepted = DoesFolderExist(missing) != 0;
              // Logging goes on for the typing and off again afterwards, because the file box
              // follows the check box. With the first click that makes 1, 0, 1, 0, hence the 0
              // expected at the end.
              Click(window, IDC_LOG_CONNECTION);
              TypeInto(window, IDC_LOG_FILE, u"sub/conn.log");
              Click(window, IDC_LOG_CONNECTION);
              TypeInto(window, IDC_LOG_FOLDER, folder + u"/Connection.log/x");
              // Puts a plain file at Connection.log, so the typed path "Connection.log/x" would
              // need a folder below a file. It has to be written before OK is pressed.
              WriteTextFile(pelorn::ToUtf8(folder) + "/Connection.log", "");
              PressOk(window);  // a file stands where a folder would go
              TypeInto(window, IDC_LOG_FOLDER, missing);
              PressOk(window);
            }),
            IDOK);
  // An ASSERT, because the next check reads the second message by index.
  ASSERT_EQ(prompts.Messages().size(), 2u);
  EXPECT_EQ(prompts.Messages()[1], u"\"" + folder + u"/Connection.log/x\" does not exist or cannot be used. "
                                   u"Please enter another path.");
  EXPECT_FALSE(createdBeforeAccepted);
  EXPECT_TRUE(DoesFolderExist(missing));
  EXPECT_EQ(page.m_strLogFolder, missing);
  EXPECT_EQ(page.m_strLogFile, u"sub/conn.log");
  EXPECT_EQ(page.m_bLogConnection, 0);
}

TEST_F(LogPageTest, ANameRefusedWithLoggingOffCanBeMendedWhereTheFocusGoes) {
  page.m_bLogConnection = 0;
  // The refused name is there from the start, in a box that is disabled because logging is off.
  // Without being enabled by the refusal, the box could not be edited to get past OK.
  page.m_strLogFile = u"sub/";
  prompts.AnswerMessage(IDOK);
  bool enabledBefore = true, enabledAfterRefusal = false;
  int focused = 0;
  ASSERT_EQ(Run([&](QWidget* window) {
              enabledBefore = Enabled(window, IDC_LOG_FILE);
              PressOk(window);
              enabledAfterRefusal = Enabled(window, IDC_LOG_FILE);
              focused = FocusedControlId(window);
              // Typed where the focus is, as a person does after the message.
              QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("conn.log"));
              PressOk(window);
            }),
            IDOK);
  EXPECT_FALSE(enabledBefore);
  EXPECT_TRUE(enabledAfterRefusal);
  EXPECT_EQ(focused, IDC_LOG_FILE);
  // Typing replaced "sub/" as a whole; had it not been selected, part of the old text would remain
  // beside "conn.log".
  EXPECT_EQ(page.m_strLogFile, u"conn.log") << "the refused text was selected and typed over";
  // Enabling the box for the correction does not turn logging on.
  EXPECT_EQ(page.m_bLogConnection, 0);
}

TEST_F(LogPageTest, ACancelledSheetLeavesAMissingFolderUncreated) {
  const std::u16string missing = folder + u"/never";
  Run([&](QWidget* window) {
    TypeInto(window, IDC_LOG_FOLDER, missing);
    // With no file name OK refuses the sheet, so the missing folder goes through a refused OK and
    // then a Cancel, and neither may create it.
    ClearText(window, IDC_LOG_FILE);
    prompts.AnswerMessage(IDOK);
    PressOk(window);  // refused: no file name
    PressCancel(window);
  });
  EXPECT_FALSE(DoesFolderExist(missing));
}

TEST_F(LogPageTest, OpenFolderOpensItOrAsksToCreateIt) {
  const std::u16string missing = folder + u"/to be made";
  // The first press asks nothing because the folder exists. These answers go to the second and
  // third press, both on the missing folder.
  prompts.AnswerMessage(IDNO);
  prompts.AnswerMessage(IDYES);
  Run([&](QWidget* window) {
    Click(window, IDC_LOG_OPEN_FOLDER);
    TypeInto(window, IDC_LOG_FOLDER, missing);
    Click(window, IDC_LOG_OPEN_FOLDER);  // No
    Click(window, IDC_LOG_OPEN_FOLDER);  // Yes
    PressCancel(window);
  });
  // Three presses start two commands: the one answered No starts nothing, and the one answered Yes
  // creates the folder and opens it.
  EXPECT_EQ(launcher.started, (std::vector<std::vector<std::u16string>>{{u"xdg-open", folder},
                                                                         {u"xdg-open", missing}}));
  EXPECT_EQ(prompts.Messages().front(),
            u"The folder \"" + missing + u"\" does not exist. Do you want to create it?");
  EXPECT_TRUE(DoesFolderExist(missing));
}

TEST_F(LogPageTest, ViewLogOpensTheFileUnderTheTypedFolderOrSaysItIsMissing) {
  WriteTextFile(pelorn::ToUtf8(folder) + "/Connection.log", "connected\n");
  // One answer is enough for three clicks: the first finds the file and opens it, the second
  // reports other.log, and the third, with an empty box, neither starts nor asks anything.
  prompts.AnswerMessage(IDOK);
  Run([&](QWidget* window) {
    Click(window, IDC_LOG_OPEN_FILE);
    TypeInto(window, IDC_LOG_FILE, u"other.log");
    Click(window, IDC_LOG_OPEN_FILE);
    ClearText(window, IDC_LOG_FILE);
    Click(window, IDC_LOG_OPEN_FILE);  // nothing to open
    PressCancel(window);
  });
  EXPECT_EQ(launcher.started,
            (std::vector<std::vector<std::u16string>>{{u"xdg-open", folder + u"/Connection.log"}}));
  EXPECT_EQ(prompts.Messages(),
            std::vector<std::u16string>{u"The connection log \"" + folder + u"/other.log\" was not found."});
}

// One round through the browse button. Each of the four texts may hold "$F", since the real folder
// is known only when the test runs.
struct BrowseCase {
  const char* name;
  std::u16string typed;    // the file box's text ("$F" stands for the typed folder)
  std::u16string initial;  // what the save dialog proposes
  std::u16string chosen;
  std::u16string shown;    // the file box afterwards
};
PELORN_PRINT_CASE_BY_NAME(BrowseCase)

class LogBrowseTest : public LogPageTest, public testing::WithParamInterface<BrowseCase> {};

// Takes the text by value and changes that copy, so the parameter's own strings stay intact. With
// the folder "/t", "$F/sub/a.log" becomes "/t/sub/a.log"; a text without "$F" comes back
// unchanged.
std::u16string WithFolder(std::u16string text, const std::u16string& folder) {
  pelorn::ReplaceAll(text, u"$F", folder);
  return text;
}

TEST_P(LogBrowseTest, BrowseProposesAFileAndKeepsTheChoiceRelativeToTheTypedFolder) {
  const std::u16string typedFolder = folder + u"/typed";
  EnsureFolderExistRecursive(typedFolder + u"/sub");
  prompts.AnswerFiles({WithFolder(GetParam().chosen, typedFolder)});
  std::u16string shown;
  Run([&](QWidget* window) {
    TypeInto(window, IDC_LOG_FOLDER, typedFolder);
    TypeInto(window, IDC_LOG_FILE, WithFolder(GetParam().typed, typedFolder));
    // The browse button is part of the file control and is found by its type, as the line edit is
    // in Text.
    Control(window, IDC_LOG_FILE)->findChild<QAbstractButton*>()->click();
    shown = Text(window, IDC_LOG_FILE);
    PressCancel(window);
  });
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_TRUE(prompts.Asked()[0].file.save);
  EXPECT_EQ(prompts.Asked()[0].file.initialPath, WithFolder(GetParam().initial, typedFolder));
  EXPECT_EQ(prompts.Asked()[0].file.defaultExt, u"log");
  EXPECT_EQ(shown, WithFolder(GetParam().shown, typedFolder));
}

// An empty box proposes Connection.log, and a text ending in a slash proposes that name inside the
// subfolder. A choice below the typed folder is shortened to its relative part, while one outside
// it, as in the last case, stays absolute.
INSTANTIATE_TEST_SUITE_P(
    Texts, LogBrowseTest,
    testing::Values(BrowseCase{"Empty", u"", u"$F/Connection.log", u"$F/Connection.log", u"Connection.log"},
                    BrowseCase{"EndsWithSlash", u"sub/", u"$F/sub/Connection.log", u"$F/sub/a.log", u"sub/a.log"},
                    BrowseCase{"Relative", u"b.log", u"$F/b.log", u"/elsewhere/c.log", u"/elsewhere/c.log"}),
    pelorn::test::CaseName());

TEST_F(LogPageTest, BrowseWithAnInvalidNameShowsTheMessageAndNoDialog) {
  prompts.AnswerMessage(IDOK);
  // Linux file systems commonly limit a name to 255 bytes, so 300 characters cannot be a file
  // name.
  const std::u16string tooLong(300, u'x');
  Run([&](QWidget* window) {
    TypeInto(window, IDC_LOG_FILE, tooLong);
    Control(window, IDC_LOG_FILE)->findChild<QAbstractButton*>()->click();
    PressCancel(window);
  });
  // Message boxes and file dialogs are counted together here, so a single entry of the kind
  // Message also proves that no dialog was opened.
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Asked()[0].kind, AskedPrompt::Message);
}
}  // namespace

namespace {
using namespace pelorn::test;

TEST_F(LogPageTest, AcceptedValuesReachTheRecordAndTheOptionsFile) {
  // Lies below the program's own configuration folder, which is why the file is expected to hold
  // the short form "Logs/ssh" and not the full path.
  const std::u16string dataLogs = pelorn::FromUtf8(std::getenv("XDG_CONFIG_HOME")) + u"/Pelorn/Logs/ssh";
  ASSERT_EQ(Run([&](QWidget* window) {
              TypeInto(window, IDC_LOG_FOLDER, dataLogs);
              TypeInto(window, IDC_LOG_FILE, u"daily/conn.log");
              Click(window, IDC_LOG_CONNECTION);
              PressOk(window);
            }),
            IDOK);
  // The page does not write the record itself in this test; the three values are carried over by
  // hand, and Save then writes what the record holds.
  Record().LogFolderPath = page.m_strLogFolder;
  Record().LogFilePath = page.m_strLogFile;
  Record().LogConnection = page.m_bLogConnection;
  Record().Save(pelorn::kOptionGroupConnectionLog);
  const std::string file = OptionsFileText();
  for (const char* line : {"LogFolderPath=Logs/ssh\n", "LogFilePath=daily/conn.log\n", "LogConnection=0\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line << file;
  EXPECT_TRUE(DoesFolderExist(dataLogs)) << "made once the sheet was accepted";
}
}  // namespace
