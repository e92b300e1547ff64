// The data writers under several processes at once, and killed in the middle of a write:
// eight pelornctl processes that bind different keys, make new schemes or fill the engine
// list lose nothing of each other's work, and a writer killed just before its rename leaves
// the old file exactly as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

constexpr int kProcesses = 8;

std::string DataFolder() { return TestRoot() + "/home/.config/Pelorn"; }

// Starts `argv` with its stdout in a pipe (returned in `out`); the child's pid.
pid_t Start(std::vector<std::string> argv, int* out) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    execv(cargv[0], cargv.data());
    _exit(127);
  }
  close(fds[1]);
  *out = fds[0];
  return pid;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the shell script `script` in kProcesses processes at once (each gets its number as
// $1 and pelornctl as $0) and returns what each printed; every one must succeed.
std::vector<std::string> RunTogether(const std::string& script) {
  std::vector<pid_t> pids;
  std::vector<int> outputs;
  for (int p = 0; p < kProcesses; ++p) {
    int out = -1;
    pids.push_back(Start({"/bin/sh", "-c", script, PELORNCTL_PATH, std::to_string(p)}, &out));
    outputs.push_back(out);
  }
  std::vector<std::string> printed;
  for (int p = 0; p < kProcesses; ++p) {
    printed.push_back(ReadAll(outputs[p]));
    EXPECT_EQ(Wait(pids[p]), 0) << "process " << p << " failed";
  }
  return printed;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) names.push_back(name);
  }
  return names;
}

}  // namespace

TEST(DataWritersConcurrency, EightProcessesBindingDifferentKeysLoseNone) {
  pelorn::test::RunPelornctl({"keymap", "reset"});
  // Process p binds Ctrl+<letter p>, Alt+<letter p> and Shift+Alt+<letter p>.
  RunTogether(
      "l=$(printf \"\\\\$(printf '%03o' $((65 + $1)))\"); for m in Ctrl Alt Shift+Alt Ctrl+Alt; do "
      "\"$0\" keymap set \"$m+$l\" ID_FILE_NEW >/dev/null || exit 1; done");
  CIniFile file;
  ASSERT_EQ(file.Read(pelorn::FromUtf8(DataFolder() + "/CustomKeyMap.ckm")), 1);
  int bound = 0;
  for (int p = 0; p < kProcesses; ++p) {
    const std::string letter(1, static_cast<char>('A' + p));
    for (const char* modifiers : {"Ctrl+", "Alt+", "Shift+Alt+", "Ctrl+Alt+"}) {
      const std::u16string key = pelorn::FromUtf8(modifiers + letter);
      if (file.GetValue(u"KeyMap", key, u"") == u"[0]ID_FILE_NEW") ++bound;
      else ADD_FAILURE() << "lost: " << pelorn::ToUtf8(key);
    }
  }
  EXPECT_EQ(bound, kProcesses * 4);
  // The seeded default bindings survived every rewrite.
  EXPECT_EQ(file.GetValue(u"KeyMap", u"Ctrl+Shift+C", u""), u"[0]ID_EDIT_COPY");
}

TEST(DataWritersConcurrency, EightProcessesMakingNewSchemesGetEightNames) {
  ASSERT_EQ(pelorn::test::RunPelornctl({"schemes", "list"}).status, 0);  // the folder is filled
  const std::vector<std::string> printed = RunTogether("\"$0\" schemes new");
  std::set<std::string> names;
  for (const std::string& out : printed) {
    const auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 1u) << out;
    names.insert(lines[0]);
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kProcesses)) << "two processes got one name";
  const std::string expected[] = {"New Scheme",     "New Scheme (1)", "New Scheme (2)",
                                  "New Scheme (3)", "New Scheme (4)", "New Scheme (5)",
                                  "New Scheme (6)", "New Scheme (7)"};
  for (const std::string& name : expected) {
    EXPECT_TRUE(names.count(name)) << name;
    EXPECT_NE(ReadTextFile(DataFolder() + "/ColorScheme Files/" + name + ".scs").find("[Color Scheme]"),
              std::string::npos)
        << name;
  }
  EXPECT_EQ(TemporaryFilesIn(DataFolder() + "/ColorScheme Files"), std::vector<std::string>{});
}

TEST(DataWritersConcurrency, TheEngineListAndOtherKeysWrittenAtOnceAllStay) {
  WriteTextFile(DataFolder() + "/Pelorn.ini", "[PelornOptions]\nTransPercent=80\n");
  // Half the processes set an option each, half load the engines (which writes the default
  // list into the file, since it has none).
  RunTogether(
      "if [ $(($1 % 2)) -eq 0 ]; then \"$0\" options set PasteBaudRate $((1000 + $1)) && "
      "\"$0\" options set MaxRecentSessions $((10 + $1)); else \"$0\" engines list >/dev/null; fi");
  CIniFile file;
  ASSERT_EQ(file.Read(pelorn::FromUtf8(DataFolder() + "/Pelorn.ini")), 1);
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TransPercent", 0), 80);
  EXPECT_EQ(file.GetValue(u"SearchEngineList", u"Count", -1), 2);
  EXPECT_EQ(file.GetValue(u"SearchEngineList", u"SearchEngine1.Name", u""), u"Bing");
  // The options are one of the values written (the last writer wins), never lost.
  const int baud = file.GetValue(u"PelornOptions", u"PasteBaudRate", -1);
  EXPECT_TRUE(baud == 1000 || baud == 1002 || baud == 1004 || baud == 1006) << baud;
  const int recent = file.GetValue(u"PelornOptions", u"MaxRecentSessions", -1);
  EXPECT_TRUE(recent == 10 || recent == 12 || recent == 14 || recent == 16) << recent;
}

TEST(DataWritersConcurrency, EightProcessesAddingAndRemovingIgnoreEntriesLoseNone) {
  RunTogether("i=0; while [ $i -lt 25 ]; do \"$0\" ignore add \"p$1-$i\" >/dev/null || exit 1; "
              "i=$((i + 1)); done");
  CIniFile file;
  const std::u16string path = pelorn::FromUtf8(DataFolder() + "/PelornIgnore.ini");
  ASSERT_EQ(file.Read(path), 1);
  ASSERT_EQ(file.GetValue(u"FileManagerIgnoreList", u"IgnoreCount", 0), kProcesses * 25);
  std::set<std::u16string> patterns;
  for (int i = 0; i < kProcesses * 25; ++i)
    patterns.insert(file.GetValue(u"FileManagerIgnoreList", u"IgnoreName_" + pelorn::FromUtf8(std::to_string(i)), u""));
  for (int p = 0; p < kProcesses; ++p)
    for (int i = 0; i < 25; ++i)
      EXPECT_TRUE(patterns.count(pelorn::FromUtf8("p" + std::to_string(p) + "-" + std::to_string(i)))) << p << "-" << i;
  // Each process removes the first entry five times: forty entries go, never the same twice.
  RunTogether("i=0; while [ $i -lt 5 ]; do \"$0\" ignore remove 0 >/dev/null || exit 1; i=$((i + 1)); done");
  ASSERT_EQ(file.Read(path), 1);
  EXPECT_EQ(file.GetValue(u"FileManagerIgnoreList", u"IgnoreCount", 0), kProcesses * 25 - kProcesses * 5);
}

// Every other writer of pelornctl, eight processes at once, each on its own scheme or value:
// all their work is there afterwards.
TEST(DataWritersConcurrency, EightProcessesOfEverySchemeAndHiveWriterLoseNone) {
  ASSERT_EQ(pelorn::test::RunPelornctl({"schemes", "list"}).status, 0);  // the folder is filled
  const std::string schemes = DataFolder() + "/ColorScheme Files/";
  for (int p = 0; p < kProcesses; ++p) {
    const std::string n = std::to_string(p);
    WriteTextFile(TestRoot() + "/in" + n + ".pcs", "[Names]\ncount=2\nname0=Imported " + n + "a\nname1=Imported " +
                                                       n + "b\n[Imported " + n + "a]\ntext=0000" + n + n +
                                                       "\n[Imported " + n + "b]\ntext=1111" + n + n + "\n");
    WriteTextFile(TestRoot() + "/in" + n + ".reg", "Windows Registry Editor Version 5.00\n\n"
                                                    "[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8\\T" + n +
                                                    "]\n\"V\"=dword:0000000" + n + "\n");
  }
  RunTogether("\"$0\" schemes import \"" + TestRoot() + "/in$1.pcs\" >/dev/null && "
              "\"$0\" import-reg \"" + TestRoot() + "/in$1.reg\" >/dev/null && "
              "\"$0\" schemes copy XTerm >/dev/null && "
              "\"$0\" schemes rename \"Imported $1a\" \"Renamed $1\" && "
              "\"$0\" schemes delete \"Imported $1b\"");
  for (int p = 0; p < kProcesses; ++p) {
    const std::string n = std::to_string(p);
    SCOPED_TRACE(n);
    EXPECT_NE(ReadTextFile(schemes + "Renamed " + n + ".scs").find("text=0000" + n + n), std::string::npos);
    EXPECT_FALSE(fs::exists(schemes + "Imported " + n + "a.scs"));
    EXPECT_FALSE(fs::exists(schemes + "Imported " + n + "b.scs"));
  }
  std::string copies = "XTerm (2)";
  for (int p = 0; p < kProcesses; ++p, copies += " (2)")
    EXPECT_TRUE(fs::exists(schemes + copies + ".scs")) << copies;
  const std::string hive = ReadTextFile(TestRoot() + "/home/.config/Quintaro/user.reg");
  for (int p = 0; p < kProcesses; ++p)
    EXPECT_NE(hive.find("Pelorn\\8\\T" + std::to_string(p) + "]"), std::string::npos) << p;
  EXPECT_EQ(TemporaryFilesIn(DataFolder() + "/ColorScheme Files"), std::vector<std::string>{});
}

// The older generation's settings migrated by half the processes while the other half set
// options the migration does not carry: every migrated value and every option set stays.
TEST(DataWritersConcurrency, MigrationsAndOptionWritersAtOnceLoseNone) {
  WriteTextFile(TestRoot() + "/home/.config/Quintaro/user.reg",
                "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\5]\n"
                "\"TransPercent\"=dword:0000005a\n\"TextEditorName\"=\"Older Editor\"\n");
  WriteTextFile(DataFolder() + "/Pelorn.ini", "[PelornOptions]\nTabMaxWidth=33\n");
  // Options no older value maps to, two per writing process (default 0 each).
  const std::vector<std::string> keys = {"ClearHistoryOnExit", "CtrlHyperlink",   "DisableCtrlWheel",
                                         "KeypadEnterToTab",   "ImportFileOnDrop", "ComposeBarHistoryCount",
                                         "ComposePaneHistoryCount", "AutoSaveFwdRule"};
  std::string list;
  for (const std::string& key : keys) list += key + " ";
  RunTogether("set -- $1 " + list + "; p=$1; shift; "
              "if [ $((p % 2)) -eq 0 ]; then i=0; while [ $i -lt 3 ]; do \"$0\" migrate --force >/dev/null || exit 1; "
              "i=$((i + 1)); done; else shift $((p - 1)); \"$0\" options set \"$1\" 1 >/dev/null && "
              "\"$0\" options set \"$2\" 1 >/dev/null; fi");
  CIniFile file;
  ASSERT_EQ(file.Read(pelorn::FromUtf8(DataFolder() + "/Pelorn.ini")), 1);
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TransPercent", 0), 90);
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TextEditorName", u""), u"Older Editor");
  for (const std::string& key : keys)
    EXPECT_EQ(file.GetValue(u"PelornOptions", pelorn::FromUtf8(key), -1), 1) << "lost: " << key;
}

// Resets of the key map beside processes that bind keys: the file always ends with every
// default binding a reset seeds (a reset alone shows which), and each reset saw all of them.
TEST(DataWritersConcurrency, KeyMapResetsBesideBindingsLeaveTheDefaultsWhole) {
  const auto alone = pelorn::test::RunPelornctl({"keymap", "reset"});
  ASSERT_EQ(alone.status, 0) << alone.err;
  CIniFile seeded;
  ASSERT_EQ(seeded.Read(pelorn::FromUtf8(DataFolder() + "/CustomKeyMap.ckm")), 1);
  const auto defaults = seeded.GetKeyNames(u"KeyMap");
  ASSERT_GT(defaults.size(), 10u);
  const std::vector<std::string> printed = RunTogether(
      "if [ $(($1 % 2)) -eq 0 ]; then i=0; while [ $i -lt 4 ]; do \"$0\" keymap reset || exit 1; "
      "i=$((i + 1)); done; else for k in F2 F3 F4 F5; do \"$0\" keymap set \"Ctrl+Alt+$k\" ID_FILE_NEW "
      ">/dev/null || exit 1; done; fi");
  for (int p = 0; p < kProcesses; p += 2)
    for (const std::string& line : Lines(printed[p])) EXPECT_EQ(line, Lines(alone.out).at(0)) << "process " << p;
  CIniFile file;
  ASSERT_EQ(file.Read(pelorn::FromUtf8(DataFolder() + "/CustomKeyMap.ckm")), 1);
  for (const std::u16string& key : defaults)
    EXPECT_EQ(file.GetValue(u"KeyMap", key, u"?"), seeded.GetValue(u"KeyMap", key, u"")) << pelorn::ToUtf8(key);
}

// Sets of older layouts, listed and shown by eight processes at once (each may rewrite them in
// the current layout): every process reads every button, and the sets end in the current
// layout with all their buttons.
TEST(DataWritersConcurrency, QuickSetUpgradesByEightProcessesKeepEveryButton) {
  const std::string folder = DataFolder() + "/QuickButton Files";
  fs::create_directories(folder);
  struct Set {
    const char* fixture;
    const char* name;
    const char* listed;
  };
  const Set sets[] = {{"v59.qbl", "Old59", "Old59: 4"}, {"v81.qbl", "Old81", "Old81: 2"}};
  for (const Set& set : sets)
    fs::copy_file(std::string(PELORN_TEST_DATA_DIR) + "/quick_commands/" + set.fixture,
                  folder + "/" + set.name + ".qbl");
  const std::vector<std::string> printed =
      RunTogether("\"$0\" quick list && \"$0\" quick show Old81 | wc -l | tr -d ' '");
  for (int p = 0; p < kProcesses; ++p) {
    SCOPED_TRACE(p);
    const auto lines = Lines(printed[p]);
    ASSERT_EQ(lines.size(), 3u) << printed[p];
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(lines[i], sets[i].listed);
    EXPECT_EQ(lines[2], "3");  // the heading and two buttons
  }
  for (const Set& set : sets) {
    const std::string text = ReadTextFile(folder + "/" + set.name + ".qbl");
    EXPECT_NE(text.find("Version=8.2"), std::string::npos) << set.name << ":\n" << text;
  }
  EXPECT_EQ(TemporaryFilesIn(folder), std::vector<std::string>{});
}

// A writer stopped between its temporary file and the rename, then killed: the file is the
// old one byte for byte, and the next write removes the temporary file it left.
TEST(DataWritersKilled, KeyMapAndSchemeWritersLeaveTheOldFile) {
  ASSERT_EQ(pelorn::test::RunPelornctl({"schemes", "list"}).status, 0);
  ASSERT_EQ(pelorn::test::RunPelornctl({"keymap", "set", "Ctrl+F5", "ID_FILE_NEW"}).status, 0);
  struct Case {
    const char* mode;
    const char* name;
    std::string file;
    std::vector<std::string> nextWrite;
  };
  const Case cases[] = {
      {"keymap", "Ctrl+F6", DataFolder() + "/CustomKeyMap.ckm",
       {"keymap", "set", "Ctrl+F7", "ID_FILE_OPEN"}},
      {"scheme", "XTerm", DataFolder() + "/ColorScheme Files/XTerm.scs",
       {"schemes", "import", TestRoot() + "/XTerm.scs", "--on-conflict", "overwrite"}},
  };
  WriteTextFile(TestRoot() + "/XTerm.scs", "[Color Scheme]\ntext=010203\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const std::string before = ReadTextFile(c.file);
    const std::string folder = fs::path(c.file).parent_path().string();
    int out = -1;
    const pid_t writer = Start({PELORN_DATA_WRITER, c.mode, c.name}, &out);
    char ready[6] = {};
    ASSERT_EQ(read(out, ready, 5), 5) << "the writer ended before its rename";
    EXPECT_EQ(std::string(ready), "ready");
    kill(writer, SIGKILL);
    Wait(writer);
    close(out);
    EXPECT_EQ(ReadTextFile(c.file), before);
    EXPECT_EQ(TemporaryFilesIn(folder).size(), 1u) << "the killed writer's temporary file";
    const auto next = pelorn::test::RunPelornctl(c.nextWrite);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_NE(ReadTextFile(c.file), before);
    EXPECT_EQ(TemporaryFilesIn(folder), std::vector<std::string>{});
  }
}
