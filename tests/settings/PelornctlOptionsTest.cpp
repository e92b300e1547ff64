// pelornctl paths and options, run as a person runs them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/OptionTable.h>

#include "support/RunPelornctl.h"
#include "support/ScopedEnvironment.h"
#include "support/TestEnvironment.h"

using pelorn::test::RunPelornctl;

namespace {

// Runs pelornctl as a separate command and compares its exit status, its two output streams and
// the bytes it leaves in the options file. A test puts the file in place through "options set" or
// by writing it directly, runs the command under test, and reads the file again to see what was
// kept. The expected status is 0 for success, 1 when a check finds problems and 2 when a command
// refuses or fails. The path helpers read XDG_CONFIG_HOME at each call and build a string from it,
// so the variable must be set before they are used.
std::string DataFolder() { return std::string(std::getenv("XDG_CONFIG_HOME")) + "/Pelorn"; }
std::string OptionsFile() { return DataFolder() + "/Pelorn.ini"; }

// The line of `text` that starts with `prefix`, or "".
std::string LineStartingWith(const std::string& text, const std::string& prefix) {
  std::istringstream lines(text);
  // With position 0, rfind can match only at the very start of the line, which makes it a
  // starts-with test. The first such line wins, and getline has already taken off its line feed.
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(prefix, 0) == 0) return line;
  // Tests compare with "" both to demand a line and to demand that there is none.
  return "";
}

}  // namespace

// The entire output is compared, so the order and wording of the lines are fixed along with the
// paths.
TEST(PelornctlOptions, PathsNamesEveryStandardLocation) {
  const auto r = RunPelornctl({"paths"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string d = DataFolder();
  const std::string expected = "data folder: " + d + "\n" + "options file: " + d + "/Pelorn.ini\n" +
                               "default log folder: " + d + "/Logs\n" +
                               "default script folder: " + d + "/Scripts\n" +
                               "colour scheme folder: " + d + "/ColorScheme Files\n" +
                               "quick button folder: " + d + "/QuickButton Files\n" +
                               "custom key map file: " + d + "/CustomKeyMap.ckm\n" +
                               "alias file: " + d + "/alias.ini\n" + "session folder: " + d +
                               "/Sessions\n";
  EXPECT_EQ(r.out, expected);
}

TEST(PelornctlOptions, SetThenGetAndList) {
  ASSERT_EQ(RunPelornctl({"options", "set", "TransPercent", "85"}).status, 0);
  // The key is typed with a small first letter and must still be stored as TextEditorName. The two
  // blanks before the text and the one after it belong to the value and must survive the trip
  // through the file.
  ASSERT_EQ(RunPelornctl({"options", "set", "textEditorName", "  my editor "}).status, 0);
  // The command takes colours as decimal: 65280 is the 0xff00 expected below.
  ASSERT_EQ(RunPelornctl({"options", "set", "TabDefaultColor", "65280"}).status, 0);
  const CIniFile file(pelorn::FromUtf8(OptionsFile()).c_str());
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TransPercent", 0), 85);
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TextEditorName", u""), u"  my editor ");
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TabDefaultColor", 0), 0xff00);

  // A value edited into the file by hand stays there; the loaded record clamps it, and get
  // says why the two differ.
  CIniFile edited(pelorn::FromUtf8(OptionsFile()).c_str());
  // 95 has to be written past the command, because "options set" refuses a value outside 10..90.
  edited.SetValue(u"PelornOptions", u"TransPercent", 95);
  // Asserted, since after a failed write the get below would see the earlier 85 and fail for a
  // misleading reason.
  ASSERT_TRUE(edited.Write(pelorn::FromUtf8(OptionsFile())));
  const auto get = RunPelornctl({"options", "get", "TransPercent"});
  EXPECT_EQ(get.status, 0) << get.err;
  EXPECT_EQ(get.out, "file: 95\nloaded: 60\nnote: line 2: TransPercent=95: outside 10..90; Load takes 60\n");

  const auto list = RunPelornctl({"options", "list"});
  ASSERT_EQ(list.status, 0) << list.err;
  // Going through the table itself means that a key added there is checked here without a change
  // to this test. Rows of type UpdateCheck are passed over.
  for (const pelorn::OptionKey& row : pelorn::OptionTable()) {
    if (row.type == pelorn::OptionType::UpdateCheck) continue;
    // The blank after the key in the prefix keeps a longer key that begins alike from passing for
    // this one.
    EXPECT_NE(LineStartingWith(list.out, pelorn::ToUtf8(row.key) + " "), "") << pelorn::ToUtf8(row.key);
  }
  const std::string editor = LineStartingWith(list.out, "TextEditorName ");
  EXPECT_NE(editor.find("string 0x01/0x01"), std::string::npos) << editor;
  // The quotes in the listing make the blanks at both ends of the text visible.
  EXPECT_NE(editor.find("\"  my editor \""), std::string::npos) << editor;
  // Nothing here stored PasteBaudRate, so its row must say that it is absent and which default
  // applies.
  const std::string missing = LineStartingWith(list.out, "PasteBaudRate ");
  EXPECT_NE(missing.find("(absent; default 38400)"), std::string::npos) << missing;
  const std::string never = LineStartingWith(list.out, "MaxRecentSessions ");
  EXPECT_NE(never.find("0x04/never"), std::string::npos) << never;
}

TEST(PelornctlOptions, BadInputIsOneLineExitTwoAndChangesNothing) {
  // Gives the file a valid content first, so the comparison at the end has bytes that a wrongly
  // accepted command would change.
  ASSERT_EQ(RunPelornctl({"options", "set", "PasteMode", "3"}).status, 0);
  const std::string before = pelorn::test::ReadTextFile(OptionsFile());
  // Each entry is one command line. "99999999999" is beyond a 32-bit int, whose largest value is
  // 2147483647; "" is an argument that is present but empty, unlike the later line that ends after
  // the key. "\xff\xfe" is not valid UTF-8. 95 and 9 lie just outside the two ends of 10..90 or
  // beyond, and "--now" is taken for an option rather than for a value.
  const std::vector<std::vector<std::string>> cases = {
      {"options", "set", "NoSuchKey", "1"},
      {"options", "set", "PasteMode", "three"},
      {"options", "set", "PasteMode", "3x"},
      {"options", "set", "PasteMode", "99999999999"},
      {"options", "set", "PasteMode", ""},
      // Numbers are plain decimal: no other base, sign or blank is read some other way.
      {"options", "set", "PasteMode", "0x10"},
      {"options", "set", "PasteMode", "+3"},
      {"options", "set", "PasteMode", " 3"},
      {"options", "set", "PasteMode", "3e0"},
      {"fonts", "--charset", "0x80"},
      {"options", "set", "StartCmd", "\xff\xfe"},
      // Outside the values the key may hold (what the options pages could not show).
      {"options", "set", "TransPercent", "95"},
      {"options", "set", "TransPercent", "9"},
      {"options", "set", "CopyOnSelect", "2"},
      {"options", "set", "TabMaxWidth", "-1"},
      {"options", "set", "TabDefaultColor", "0x1000000"},
      {"options", "set", "AutoStart", "1"},
      {"options", "set", "PasteMode"},
      {"options", "get"},
      {"options", "get", "NoSuchKey"},
      {"options"},
      {"options", "frob"},
      {"options", "set", "StartCmd", "--now"},
      {"no-such-command"},
  };
  for (const auto& args : cases) {
    const auto r = RunPelornctl(args);
    // The joined arguments label each failure, because all the command lines share the same
    // assertions.
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    // Counting line feeds proves that the message is one finished line: none would mean a missing
    // end, two a message spread over lines.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << r.err;
  }
  // Compared once after all the commands, so a difference says that one of them wrote but not
  // which.
  EXPECT_EQ(pelorn::test::ReadTextFile(OptionsFile()), before);
}

TEST(PelornctlOptions, AnOptionsFileThatIsNotTextIsRefusedAndKept) {
  // The NUL is appended as a single character: inside the literal it would end the string that is
  // built from it, and the 0xff after it would be lost.
  const std::string damaged = std::string("[PelornOptions]\nPasteMode=3\n") + '\0' + "\xff";
  pelorn::test::WriteTextFile(OptionsFile(), damaged);
  // The first list spells out its type so that the type of the whole range can be deduced from it.
  // The search and engines commands are here because they must refuse the same file with the same
  // message. Each list needs at least two words, as args[1] labels the failures.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"options", "list"}, {"options", "get", "PasteMode"},
        {"options", "set", "PasteMode", "1"}, {"search", "x"}, {"engines", "list"}}) {
    const auto r = RunPelornctl(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_EQ(r.out, "") << args[1];
    EXPECT_EQ(r.err, "pelornctl: " + OptionsFile() + " is not a text file; nothing was read or changed\n");
  }
  // The "options set" among the commands must not have repaired or shortened the file.
  EXPECT_EQ(pelorn::test::ReadTextFile(OptionsFile()), damaged);
}

TEST(PelornctlOptions, AValueThatCannotBeWrittenIsAFailureAndTheFileIsKept) {
  // A successful set comes first, so there is an options file whose bytes can be compared after
  // the failure.
  ASSERT_EQ(RunPelornctl({"options", "set", "TransPercent", "50"}).status, 0);
  const std::string before = pelorn::test::ReadTextFile(OptionsFile());
  // The lock file beside the options file cannot be opened when a folder stands in its place.
  const std::string lock = DataFolder() + "/.Pelorn.ini.lock";
  // The set above may have left a lock file, and a folder cannot be created over a file of the
  // same name. Removing a file that does not exist is no error.
  std::filesystem::remove(lock);
  std::filesystem::create_directory(lock);
  // 60 is within 10..90, so the value itself gives no reason to refuse and only the write can
  // fail.
  const auto r = RunPelornctl({"options", "set", "TransPercent", "60"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // Only the beginning is compared; the reason that follows the last colon is left open.
  EXPECT_EQ(r.err.rfind("pelornctl: cannot write " + OptionsFile() + ": ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  EXPECT_EQ(pelorn::test::ReadTextFile(OptionsFile()), before);
}

TEST(PelornctlOptions, AMisspelledWordIsNamedInTheMessage) {
  // Pairs of a command line and the whole of its stderr. Control characters from the arguments
  // must come back escaped, a line feed as \x0a and an escape as \x1b: otherwise "1\n2" would
  // break the message into two lines, and "\x1b[2J" would clear the terminal on which it is shown.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"no-such-command"}, "pelornctl: unknown command 'no-such-command' (see --help)\n"},
      {{"--no-such-option"}, "pelornctl: unknown option '--no-such-option' (see --help)\n"},
      {{"options", "frob"},
       "pelornctl: unknown command 'options frob' (see 'pelornctl options --help')\n"},
      {{"options", "--frob"},
       "pelornctl: unknown option '--frob' (see 'pelornctl options --help')\n"},
      {{"paths", "extra"},
       "pelornctl: the following argument was not expected: extra (see 'pelornctl paths --help')\n"},
      {{"options", "get"}, "pelornctl: KEY is required (see 'pelornctl options get --help')\n"},
      {{"options", "set", "StartCmd", "--now"},
       "pelornctl: unknown option '--now' (a value that starts with - goes after --; see "
       "'pelornctl options set --help')\n"},
      {{"options", "get", "Nope"},
       "pelornctl: unknown option key \"Nope\" (see 'pelornctl options list')\n"},
      {{"options", "set", "PasteMode", "three"},
       "pelornctl: PasteMode takes a whole number, not \"three\"\n"},
      {{"options", "set", "PasteMode", "1\n2"},
       "pelornctl: PasteMode takes a whole number, not \"1\\x0a2\"\n"},
      {{"schemes", "copy", "a\x1b[2Jb"}, "pelornctl: no colour scheme named \"a\\x1b[2Jb\"\n"},
      {{"bo\ngus"}, "pelornctl: unknown command 'bo\\x0agus' (see --help)\n"},
      // Another command's name in a command's line is a word like any other.
      {{"options", "paths"},
       "pelornctl: unknown command 'options paths' (see 'pelornctl options --help')\n"},
      {{"options", "get", "TransPercent", "paths"},
       "pelornctl: the following argument was not expected: paths (see 'pelornctl options get "
       "--help')\n"},
      {{"paths", "options"},
       "pelornctl: the following argument was not expected: options (see 'pelornctl paths --help')\n"},
      // "sheet" belongs to keymap; its part of the program is no command of its own.
      {{"keymap-sheet"}, "pelornctl: unknown command 'keymap-sheet' (see --help)\n"},
  };
  for (const auto& [args, message] : cases) {
    const auto r = RunPelornctl(args);
    EXPECT_EQ(r.status, 2) << args[0];
    // The exact text matters, down to the "--help" hint, which names the deepest command that was
    // recognised: "options get" without a key points to 'pelornctl options get --help'.
    EXPECT_EQ(r.err, message);
  }
}

TEST(PelornctlOptions, EveryCommandHasHelp) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"paths", "--help"}, {"options", "--help"},
        {"options", "list", "--help"}, {"options", "get", "--help"}, {"options", "set", "--help"},
        {"policy", "--help"}, {"import-reg", "--help"}, {"migrate", "--help"},
        {"quick", "list", "--help"}, {"quick", "show", "--help"}, {"keymap", "list", "--help"},
        {"keymap", "set", "--help"}, {"keymap", "reset", "--help"}, {"keymap", "check", "--help"},
        {"keymap", "sheet", "--help"},
        {"fonts", "--help"}, {"schemes", "list", "--help"}, {"schemes", "export", "--help"},
        {"schemes", "import", "--help"}, {"schemes", "new", "--help"},
        {"schemes", "copy", "--help"}, {"schemes", "rename", "--help"},
        {"schemes", "delete", "--help"}, {"search", "--help"}, {"engines", "list", "--help"}}) {
    const auto r = RunPelornctl(args);
    // The bare "--help" has no second word, so args[1] may be read only after the size is checked.
    const std::string shown = args.size() > 1 ? args[0] + " " + args[1] : args[0];
    EXPECT_EQ(r.status, 0) << shown;
    // Help that was asked for is a success and goes to stdout, unlike the messages about a wrong
    // word, which go to stderr with status 2.
    EXPECT_NE(r.out.find("Usage"), std::string::npos) << shown << r.out;
  }
}

TEST(PelornctlOptions, NegativeNumbersAreValues) {
  // "-3" must pass as a value without a "--" before it, although "--now" in the same place is
  // refused as an option.
  const auto r = RunPelornctl({"options", "set", "ComposeWindowStatus", "-3"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The whole output is compared, so this also shows that no note follows: the file and the record
  // agree on -3.
  EXPECT_EQ(RunPelornctl({"options", "get", "ComposeWindowStatus"}).out, "file: -3\nloaded: -3\n");
}

namespace {

// Every file and folder below the root with its type and bytes, to compare before and after.
std::string SettingsTree() {
  std::string tree;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::getenv("XDG_CONFIG_HOME"), std::filesystem::directory_options::none))
    paths.push_back(entry.path());
  // The order in which a directory is walked is unspecified. Without the sort, two snapshots of
  // the same tree could differ.
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    // symlink_status does not follow links, so a link is recorded as a link and not as what it
    // points to.
    const auto status = std::filesystem::symlink_status(path);
    tree += path.string() + " " + std::to_string(static_cast<int>(status.type()));
    // Only regular files are opened. Opening the FIFO of the test below for reading would wait for
    // a writer that never comes.
    if (status.type() == std::filesystem::file_type::regular) tree += " " + pelorn::test::ReadTextFile(path);
    tree += "\n";
  }
  return tree;
}

}  // namespace

TEST(PelornctlOptions, CommandsThatReadTheOptionsFileRefuseEveryDamagedVersionAndChangeNothing) {
  struct Damaged {
    const char* what;
    // A function and not just bytes, since two of the versions are no regular files. The explicit
    // lengths matter where bytes are given: 18 keeps two NULs behind the 16 bytes of the section
    // line, and 7 ends a UTF-16 text after the first byte of its last two-byte unit.
    std::function<void()> make;
    const char* message;  // after "pelornctl: <file>"
  } versions[] = {
      {"random bytes", [] { pelorn::test::WriteTextFile(OptionsFile(), "\x8f\x01\xfe\xc3\x28\x00\x9a"); },
       " is not a text file; nothing was read or changed"},
      {"NUL bytes", [] { pelorn::test::WriteTextFile(OptionsFile(), std::string("[PelornOptions]\n\0\0", 18)); },
       " is not a text file; nothing was read or changed"},
      {"truncated UTF-16",
       [] { pelorn::test::WriteTextFile(OptionsFile(), std::string("\xff\xfe[\0P\0e", 7)); },
       " is not a text file; nothing was read or changed"},
      {"a FIFO",
       [] {
         std::filesystem::create_directories(DataFolder());
         mkfifo(OptionsFile().c_str(), 0600);
       },
       ": it is a FIFO, not a regular file; nothing was read or changed"},
      {"a folder", [] { std::filesystem::create_directories(OptionsFile()); },
       ": it is a folder, not a regular file; nothing was read or changed"},
  };
  for (const Damaged& d : versions) {
    // Clears away what the version before left. A FIFO still standing at the path would keep the
    // last version from making its folder there.
    std::filesystem::remove_all(DataFolder());
    // The two folders every path request makes (they hold no settings).
    std::filesystem::create_directories(DataFolder() + "/Logs");
    std::filesystem::create_directories(DataFolder() + "/Scripts");
    d.make();
    // Taken after the two folders and the damaged file are in place, so that only what the
    // commands do can make a difference.
    const std::string before = SettingsTree();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"options", "list"}, {"options", "get", "PasteMode"}, {"options", "set", "PasteMode", "1"}}) {
      const auto r = RunPelornctl(args);
      EXPECT_EQ(r.status, 2) << d.what << " / " << args[1];
      EXPECT_EQ(r.out, "") << d.what << " / " << args[1];
      EXPECT_EQ(r.err, "pelornctl: " + OptionsFile() + d.message + "\n") << d.what << " / " << args[1];
      // Checked after each command and not once at the end, so that a change is blamed on the
      // command that made it.
      EXPECT_EQ(SettingsTree(), before) << d.what << " / " << args[1];
    }
  }
}

TEST(PelornctlOptions, OptionsFilesThatAreOddButReadableAreReadAndKeepTheirForm) {
  struct Odd {
    const char* what;
    std::string bytes;
    const char* pasteMode;  // as options get shows it
    // The expected bytes show what a set leaves alone. Line ends stay CR or CR LF as they were,
    // and TabMaxWidth=9 is kept even though the key's range is 0..3. A file of nothing but a BOM
    // ends up the same as an empty one, without the BOM.
    std::string afterSet;   // the file after "options set PasteMode 2"
  } files[] = {
      {"empty", "", "(absent; default 1)", "[PelornOptions]\nPasteMode=2\n"},
      {"a BOM only", "\xEF\xBB\xBF", "(absent; default 1)", "[PelornOptions]\nPasteMode=2\n"},
      {"CR-only lines", "[PelornOptions]\rPasteMode=3\rTabMaxWidth=9\r", "3",
       "[PelornOptions]\rPasteMode=2\rTabMaxWidth=9\r"},
      {"CR LF lines", "[PelornOptions]\r\nPasteMode=3\r\n", "3", "[PelornOptions]\r\nPasteMode=2\r\n"},
  };
  for (const Odd& f : files) {
    pelorn::test::WriteTextFile(OptionsFile(), f.bytes);
    const auto get = RunPelornctl({"options", "get", "PasteMode"});
    EXPECT_EQ(get.status, 0) << f.what << get.err;
    // Only the "file: " line is compared, which shows the text in the file or that the key is
    // absent; the loaded value is not the subject here.
    EXPECT_EQ(LineStartingWith(get.out, "file: "), std::string("file: ") + f.pasteMode) << f.what;
    const auto set = RunPelornctl({"options", "set", "PasteMode", "2"});
    EXPECT_EQ(set.status, 0) << f.what << set.err;
    EXPECT_EQ(pelorn::test::ReadTextFile(OptionsFile()), f.afterSet) << f.what;
  }
}

TEST(PelornctlOptions, CheckReportsEachProblemWithFileAndLineAndExitsOne) {
  std::filesystem::create_directories(DataFolder());
  pelorn::test::WriteTextFile(OptionsFile(), "[PelornOptions]\nTransPrecent=40\nTransPercent=abc\nTransPercent=50\n");
  const auto r = RunPelornctl({"options", "check"});
  // Status 1 says that the check ran and found something; 2 is kept for a check that could not
  // run.
  EXPECT_EQ(r.status, 1) << r.err;
  const std::string f = OptionsFile();
  EXPECT_EQ(r.out, f + ":2: TransPrecent: unknown key, did you mean TransPercent?\n" + f +
                       ":3: TransPercent=abc: not a whole number; Load takes 60\n" + f +
                       ":4: TransPercent: the key again, never read: Load reads line 3\n3 problems\n");
}

TEST(PelornctlOptions, CheckOfACleanFileExitsZeroAndABadArgumentTwo) {
  // The file lies outside the data folder and has another name, so the check must be using the
  // path it is given.
  const std::string clean = std::string(std::getenv("XDG_CONFIG_HOME")) + "/clean.ini";
  pelorn::test::WriteTextFile(clean, "[PelornOptions]\nTransPercent=45\n");
  const auto ok = RunPelornctl({"options", "check", clean});
  EXPECT_EQ(ok.status, 0) << ok.err;
  // The summary line is printed even when there is nothing to report.
  EXPECT_EQ(ok.out, "0 problems\n");
  // A file that does not exist, a second file and an unknown flag are all status 2, so a script
  // can tell them from problems found in a file.
  EXPECT_EQ(RunPelornctl({"options", "check", clean + ".missing"}).status, 2);
  EXPECT_EQ(RunPelornctl({"options", "check", clean, "another"}).status, 2);
  EXPECT_EQ(RunPelornctl({"options", "check", "--no-such-flag"}).status, 2);
}

// A file above the settings limit is one that Load refuses: the check says so as for a file
// it cannot read, naming the limit and the variable that raises it, instead of checking it.
TEST(PelornctlOptions, CheckOfAFileAboveTheSettingsLimitIsRefusedWithTheLimit) {
  const pelorn::test::ScopedVariable limit("PELORN_MAX_SETTINGS_FILE_MIB", "1");
  const std::string big = std::string(std::getenv("XDG_CONFIG_HOME")) + "/big.ini";
  // 2u << 20 is 2097152 line feeds, 2 MiB, twice the limit set above. The misspelt key is there as
  // a trap: a check that read the file anyway would report it and exit with 1 instead of 2.
  pelorn::test::WriteTextFile(big, "[PelornOptions]\nTransPrecent=40\n" + std::string(2u << 20, '\n'));
  const auto r = RunPelornctl({"options", "check", big});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "pelornctl: cannot read " + big +
                       ": it is larger than 1 MiB, the most it may be for a settings file "
                       "(PELORN_MAX_SETTINGS_FILE_MIB in the environment sets more)\n");
}

TEST(PelornctlOptions, GetSaysWhenTheStoredTextWasRefused) {
  std::filesystem::create_directories(DataFolder());
  pelorn::test::WriteTextFile(OptionsFile(), "[PelornOptions]\nTransPercent=abc\n");
  const auto r = RunPelornctl({"options", "get", "TransPercent"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(LineStartingWith(r.out, "loaded:"), "loaded: 60");
  // The note names the line and the text that was refused, so the 60 is not mistaken for a stored
  // value.
  EXPECT_EQ(LineStartingWith(r.out, "note:"), "note: line 2: TransPercent=abc: not a whole number; Load takes 60");
  pelorn::test::WriteTextFile(OptionsFile(), "[PelornOptions]\nTransPercent=45\n");
  // With a usable number in the file there must be no note, which shows up as the empty result of
  // LineStartingWith.
  EXPECT_EQ(LineStartingWith(RunPelornctl({"options", "get", "TransPercent"}).out, "note:"), "");
}

// The options commands need none of the seldom-used services: the dynamic loader, asked to
// name every object it maps (LD_DEBUG=files), maps no service module and none of their
// libraries. The fonts command, which does need one, shows that the names are seen.
TEST(PelornctlOptions, OptionsCommandsMapNoServiceLibrary) {
  // The loader writes its trace to the stderr of the command. That output can therefore only be
  // searched here, not compared as a whole.
  pelorn::test::ScopedVariable trace("LD_DEBUG", "files");
  // The first entry is the beginning of a path and matches every service module by its place and
  // name. The others are library names without their version endings, so they match any version.
  constexpr const char* kServiceLibraries[] = {"/pelorn/pelorn-", "libglib-2.0", "libgio-2.0",
                                               "libfontconfig", "libfreetype", "libpcre2",
                                               "libsodium", "libicui18n"};
  // Stores the key that the get below reads; its own trace is not examined.
  ASSERT_EQ(RunPelornctl({"options", "set", "StartTabType", "1"}).status, 0);
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"options", "get", "StartTabType"}, {"options", "list"}, {"paths"}}) {
    const auto r = RunPelornctl(args);
    SCOPED_TRACE(args.back());
    ASSERT_EQ(r.status, 0);
    // Without this check the test would pass for nothing if the loader printed no trace, since
    // every library would then be missing from it.
    ASSERT_NE(r.err.find("file="), std::string::npos) << "the loader named nothing";
    for (const char* library : kServiceLibraries)
      EXPECT_EQ(r.err.find(library), std::string::npos) << library << " in\n" << r.err;
  }
  // The counterpart to the checks above: the same search must find a module and its library where
  // they are needed. The exit status is not looked at, because only the mapping counts.
  const auto fonts = RunPelornctl({"fonts"});
  EXPECT_NE(fonts.err.find("/pelorn/pelorn-fontconfig.so"), std::string::npos) << fonts.err;
  EXPECT_NE(fonts.err.find("libfontconfig"), std::string::npos) << fonts.err;
}
