/*
 * Covers splitting command lines, starting programs, opening links and help pages, answering
 * message boxes and writing the application log. Where a RecordingLauncher is in scope, the
 * argument lists that would be started are compared through its started list; the StartProgram
 * test has none and runs a real program. The message box handler and the log sink outlive the call
 * that sets them, so a test that installs one resets it with {} before its captured locals go
 * away. Files are kept below TestRoot().
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

#include "support/ChildProcess.h"
#include "support/RecordingLauncher.h"
#include "support/TestEnvironment.h"

using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {
using Argv = std::vector<std::u16string>;

using pelorn::test::RecordingLauncher;
}  // namespace

TEST(Launcher, SplitCommandLineUsesShellQuotingWithoutExpanding) {
  // Quotes group words and a backslash escapes the next character, but $, backticks, ;, | and &
  // stay plain text. A # starts no comment either, so "-title #1" keeps its argument. Blank input
  // succeeds with no arguments, while an open quote fails.
  struct { const char16_t* text; bool ok; Argv argv; } rows[] = {
      {u"prog a b", true, {u"prog", u"a", u"b"}},
      {u"  \"C:/Program Files/x\"  'single $HOME' back\\ slash", true,
       {u"C:/Program Files/x", u"single $HOME", u"back slash"}},
      {u"$(rm -rf /) `x` ; | &", true, {u"$(rm", u"-rf", u"/)", u"`x`", u";", u"|", u"&"}},
      {u"caf\u00e9 \"\u4e2d\"", true, {u"caf\u00e9", u"\u4e2d"}},
      {u"xterm -title #1 \"#2\" '#3' a#b \\#4", true, {u"xterm", u"-title", u"#1", u"#2", u"#3", u"a#b", u"#4"}},
      {u"", true, {}},
      {u"   ", true, {}},
      {u"\"unbalanced", false, {}},
      {u"'open", false, {}},
  };
  for (const auto& r : rows) {
    // The leftover entry shows that the output is replaced rather than appended to, and that it
    // ends up empty when splitting fails.
    Argv argv{u"stale"};
    EXPECT_EQ(pelorn::SplitCommandLine(r.text, argv), r.ok) << pelorn::ToUtf8(r.text);
    EXPECT_EQ(argv, r.argv) << pelorn::ToUtf8(r.text);
  }
}

TEST(Launcher, ShellOpenPassesTheTargetAsOneArgument) {
  RecordingLauncher rec;
  EXPECT_EQ(pelorn::ShellOpen(u"https://example.org/?q=a b;c"), 1);
  // A target starting with a dash would be read by xdg-open as an option, so it arrives as
  // "./-rf". The empty target below returns 0 and leaves no entry in started.
  EXPECT_EQ(pelorn::ShellOpen(u"-rf"), 1);
  EXPECT_EQ(pelorn::ShellOpen(u""), 0);
  EXPECT_EQ(rec.started, (std::vector<Argv>{{u"xdg-open", u"https://example.org/?q=a b;c"},
                                            {u"xdg-open", u"./-rf"}}));
}

TEST(Launcher, StartProgramRunsARealProgramWithoutAShell) {
  const std::string marker = TestRoot() + "/started";
  ASSERT_EQ(pelorn::StartProgram({u"touch", pelorn::FromUtf8(marker)}), 1);
  struct stat st;
  // StartProgram doesn't wait for the program to finish, so the marker may appear later. The loop
  // polls up to 200 times at 10 ms, about two seconds in all.
  for (int i = 0; i < 200 && stat(marker.c_str(), &st) != 0; ++i) usleep(10000);
  EXPECT_EQ(stat(marker.c_str(), &st), 0);
  // A program that can't be found is reported by the call itself, not only later in a child.
  EXPECT_EQ(pelorn::StartProgram({u"no-such-program-pelorn"}), 0);
  EXPECT_EQ(pelorn::StartProgram({}), 0);
}

TEST(Launcher, HelpOpensTheLocalTreeOrTheConfiguredAddress) {
  RecordingLauncher rec;
  const std::string tree = TestRoot() + "/home/.local/share/doc/pelorn/help";
  WriteTextFile(tree + "/9/1.html", "<p>general</p>");
  WriteTextFile(tree + "/index.html", "<p>index</p>");
  // Section 9 and topic 1 map to 9/1.html below the help tree, which exists, so it opens directly.
  EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"1"), 1);
  {
    // No page for the topic: the person is told so, then gets the index.
    std::vector<std::u16string> told;
    // At this point started holds just the page from the first call. A size of 2 would mean the
    // index had opened before the user saw the message.
    pelorn::SetMessageBoxHandler([&](const std::u16string& text, unsigned, void*) {
      told.push_back(text);
      EXPECT_EQ(rec.started.size(), 1u) << "the index opened before the message";
      return IDOK;
    });
    EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"5"), 1);
    // The handler refers to told, which ends with this block, so it has to be removed here.
    pelorn::SetMessageBoxHandler({});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told.front().find(u"(9/5)"), std::u16string::npos) << pelorn::ToUtf8(told.front());
  }
  // Path parts that climb out of the tree are refused in either argument. Both calls return 0 and
  // add nothing to the expected list below.
  EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"../../../../etc/passwd"), 0);
  EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"..", u"1"), 0);
  CPelornRegistry reg;
  ASSERT_EQ(reg.SetValue(u"HelpAddress", u"https://help.example/pelorn/"), 1);
  EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"8"), 1);
  // An address with placeholders gets section and topic filled in, giving s=9 and t=2. The plain
  // address above gets "9/8.html" appended instead.
  ASSERT_EQ(reg.SetValue(u"HelpAddress", u"https://help.example/?s={section}&t={topic}"), 1);
  EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"2"), 1);
  const std::u16string local = pelorn::FromUtf8(tree);
  EXPECT_EQ(rec.started, (std::vector<Argv>{
                             {u"xdg-open", local + u"/9/1.html"},
                             {u"xdg-open", local + u"/index.html"},
                             {u"xdg-open", u"https://help.example/pelorn/9/8.html"},
                             {u"xdg-open", u"https://help.example/?s=9&t=2"},
                         }));
  ASSERT_EQ(reg.SetValue(u"HelpAddress", u"/bin/sh -c x"), 1);  // not an address: local tree
  EXPECT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"1"), 1);
  EXPECT_EQ(rec.started.back(), (Argv{u"xdg-open", local + u"/9/1.html"}));
}

TEST(MessageBox, DefaultAnswersOkAndLogsAndHandlersReplaceIt) {
  std::vector<std::u16string> lines;
  pelorn::SetAppLogSink([&](int, const std::u16string& t) { lines.push_back(t); });
  // Without a handler the answer is IDOK even for a Yes/No box, which has no OK button. Callers
  // that compare with IDYES therefore take it as not confirmed.
  EXPECT_EQ(AfxMessageBox(u"Delete?", MB_YESNO | MB_ICONQUESTION), IDOK);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"Message: Delete?"}));
  auto previous = pelorn::SetMessageBoxHandler([](const std::u16string&, unsigned type, void*) {
    return type & MB_YESNO ? IDNO : IDCANCEL;
  });
  // Setting a handler returns the one it replaces, which is empty while the default is in force.
  EXPECT_FALSE(previous);
  EXPECT_EQ(AfxMessageBox(u"Delete?", MB_YESNO), IDNO);
  pelorn::SetMessageBoxHandler({});
  EXPECT_EQ(AfxMessageBox(u"x"), IDOK);
  pelorn::SetAppLogSink({});
}

TEST(AppLog, LinesGoToTheStateFolderOneLineEach) {
  EXPECT_EQ(pelorn::AppLogFilePath(), pelorn::FromUtf8(TestRoot() + "/home/.local/state/Pelorn/Pelorn.log"));
  __WriteInfoAppLog(1, u"Option: %s=%d", std::u16string(u"TabMaxWidth"), 20);
  // The line break is written as a backslash and an n, so text from outside can't start a line
  // that looks like a separate log entry. Two calls must therefore give exactly two line ends.
  __WriteInfoAppLog(1, u"forged\n2026-01-01 00:00:00.000 [1] 1 line");
  const std::string log = ReadTextFile(pelorn::ToUtf8(pelorn::AppLogFilePath()));
  ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
  EXPECT_NE(log.find(" 1 Option: TabMaxWidth=20\n"), std::string::npos);
  EXPECT_NE(log.find(" 1 forged\\n2026-01-01"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(pelorn::ToUtf8(pelorn::AppLogFilePath()).c_str(), &st), 0);
  // The mask drops the file type bits, leaving read and write for the owner and nothing for
  // others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AppLog, ALinkOrAFifoInPlaceOfTheLogIsNeitherFollowedNorWaitedOn) {
  const std::string log = pelorn::ToUtf8(pelorn::AppLogFilePath());
  __WriteInfoAppLog(1, u"first");  // makes the folder
  // The log must go first, as the link needs its name; the next write then meets the link where it
  // expects the file.
  std::filesystem::remove(log);
  const std::string elsewhere = TestRoot() + "/elsewhere.txt";
  std::filesystem::create_symlink(elsewhere, log);
  __WriteInfoAppLog(1, u"through a link");
  // Writing through the link would have created its target, so a missing target shows that it
  // wasn't followed.
  EXPECT_FALSE(std::filesystem::exists(elsewhere));
  std::filesystem::remove(log);
  // Opening a FIFO for writing normally blocks until someone opens it for reading, and nobody does
  // here.
  ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
  // In a child process: a write that waits for a reader fails the test in seconds.
  const auto status = pelorn::test::ExitStatusWithin([] {
    __WriteInfoAppLog(1, u"into a FIFO");
    return 0;
  });
  EXPECT_EQ(status, std::optional<int>(0)) << "the write waited on the FIFO";
}
