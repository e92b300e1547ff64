// Every pelornctl command that reads a settings file, run against damaged and odd versions of
// that file: a file it cannot read gives its exit status and one "pelornctl: " line, and the
// settings tree afterwards is byte for byte what it was; odd but readable files never make a
// command that only reads change anything.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/RunPelornctl.h"
#include "support/ScopedEnvironment.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using pelorn::test::ProgramResult;
using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

std::string Config() { return TestRoot() + "/home/.config"; }
std::string DataFolder() { return Config() + "/Pelorn"; }

// The files of a working setup, written afresh before every case.
constexpr const char* kOptions =
    "[PelornOptions]\nTransPercent=80\n\n[SearchEngineList]\nCount=1\nDefaultSearchEngine=0\n"
    "SearchEngine0.Name=Find\nSearchEngine0.Query=https://find.example/?q=%s\n";
constexpr const char* kKeymap = "[KeyMap]\nCtrl+Shift+N=[0]ID_FILE_NEW\n[Info]\nVersion=8.1\n";
// AQuickButtonSet searches this text for Version=8.2 to make its newer form; without it find gives
// npos and replace throws, so a new version has to be changed there too.
constexpr const char* kQuickSet =
    "[QuickButton]\nButton_0_Name=Hello\nButton_0_Type=1\nButton_0_Icon=1\nButton_0_Dest=0\n"
    "Button_0_Action=hello\nButton_0_Param=\nButton_0_Desc=\n[Info]\nVersion=8.2\nCount=1\n"
    "Expanded=1\n";
constexpr const char* kScheme = "[Color Scheme]\ntext=112233\nbackground=ffffff\n";
constexpr const char* kSchemeInfo = "[Info]\nVersion=6.0\n";
constexpr const char* kIgnoreList =
    "[FileManagerIgnoreList]\nIgnoreCount=1\nIgnoreName_0=\\.bak$\nIgnoreRegex_0=1\n";
// Another terminal's scheme: X resources, the sixteen colours and the three others.
const std::string kXresources = [] {
  std::string text = "*foreground: #c8d0d8\n*background: #101820\n*cursorColor: #ffffff\n";
  for (int i = 0; i < 16; ++i) text += "*color" + std::to_string(i) + ": #" + (i % 2 ? "cc3333\n" : "33cc33\n");
  return text;
}();
constexpr const char* kExport = "[Names]\ncount=1\nname0=Imported\n[Imported]\ntext=445566\n";
// The older generation's settings, so that migrate reads the options file.
constexpr const char* kUserHive =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\5]\n"
    "\"TransPercent\"=dword:0000005f\n";

// Removes both trees that Tree() walks before writing, so a FIFO, folder or link that the previous
// variant put in a file's place is gone, as is any output such as out.pcs. It makes no
// in.Xresources: that file comes only from Variant::make.
void WriteSetup() {
  std::error_code ignored;
  fs::remove_all(Config(), ignored);
  fs::remove_all(TestRoot() + "/outside", ignored);
  WriteTextFile(DataFolder() + "/Pelorn.ini", kOptions);
  WriteTextFile(DataFolder() + "/CustomKeyMap.ckm", kKeymap);
  WriteTextFile(DataFolder() + "/QuickButton Files/Work.qbl", kQuickSet);
  WriteTextFile(DataFolder() + "/ColorScheme Files/ColorInfo.ini", kSchemeInfo);
  WriteTextFile(DataFolder() + "/ColorScheme Files/Mine.scs", kScheme);
  WriteTextFile(DataFolder() + "/ColorScheme Files/XTerm.scs", kScheme);
  WriteTextFile(Config() + "/Quintaro/user.reg", kUserHive);
  WriteTextFile(DataFolder() + "/PelornIgnore.ini", kIgnoreList);
  WriteTextFile(TestRoot() + "/outside/in.scs", kScheme);
  WriteTextFile(TestRoot() + "/outside/in.pcs", kExport);
  WriteTextFile(TestRoot() + "/outside/check.ckm", kKeymap);
}

// What the settings tree holds: every entry's type and bytes (a link's target). Lock files
// and the application log are no settings.
std::map<std::string, std::string> Tree() {
  // Owners, modes and times are left out, so a change to those alone is not noticed. Both top
  // folders must exist, since the iterator throws on a missing one.
  std::map<std::string, std::string> tree;
  for (const std::string& top : {Config(), TestRoot() + "/outside"}) {
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".lock")) continue;
      // symlink_status looks at the link itself, so a command that replaces a link by a regular
      // file shows up as a change. A FIFO is told apart before the last branch, because opening
      // one for reading waits for a writer.
      const fs::file_status status = entry.symlink_status();
      std::string& what = tree[entry.path().string()];
      if (fs::is_symlink(status)) what = "link " + fs::read_symlink(entry.path()).string();
      else if (fs::is_directory(status)) what = "folder";
      else if (fs::is_fifo(status)) what = "fifo";
      else what = "file " + ReadTextFile(entry.path().string());
    }
  }
  return tree;
}

// Gives the same 514 bytes on every run, so a failure can be repeated: 512 from a generator with a
// fixed seed, then a NUL and 0xff, a byte that never occurs in valid UTF-8.
std::string RandomBytes() {
  std::string bytes;
  unsigned state = 12345;
  for (int i = 0; i < 512; ++i) {
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>(state >> 16);
  }
  return bytes + '\0' + "\xff";
}

// Chooses the checks in RunBattery. Damaged asks for the row's exact status, one error line and an
// unchanged tree; Readable accepts a status from 0 to 2 with at most one error line, and compares
// the trees only for rows with onlyReads.
enum class Kind { Damaged, Readable };

struct Variant {
  const char* name;
  Kind kind;
  // Makes `path` this variant of the file, whose good content is `good` (and whose "unknown
  // version" form is `newer`). The run needs `asUser` when it must not be root.
  std::function<void(const std::string& path, const std::string& good, const std::string& newer)>
      make;
  bool asUser = false;
};

void Replace(const std::string& path, const std::string& bytes) {
  fs::remove(path);
  WriteTextFile(path, bytes);
}

std::string CrOnly(std::string text) {
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

const std::vector<Variant>& Variants() {
  using S = const std::string&;
  static const std::vector<Variant> variants = {
      {"random bytes", Kind::Damaged, [](S p, S, S) { Replace(p, RandomBytes()); }},
      {"not text", Kind::Damaged,
       [](S p, S, S) { Replace(p, std::string("[Info]\nVersion=8.2\n\0\x01\n", 22)); }},
      {"truncated UTF-16", Kind::Damaged,
       [](S p, S, S) { Replace(p, std::string("\xff\xfe[\0I\0n\0\x3d\xd8\x41", 11)); }},
      {"a FIFO", Kind::Damaged,
       [](S p, S, S) {
         fs::remove(p);
         ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
       }},
      {"a folder", Kind::Damaged,
       [](S p, S, S) {
         fs::remove(p);
         fs::create_directories(p);
       }},
      {"no read permission", Kind::Damaged,
       [](S p, S good, S) {
         Replace(p, good);
         fs::permissions(p, fs::perms::none);
       },
       true},
      // Good text, made larger than a settings file may be (16 MiB) by blank lines.
      {"larger than 16 MiB", Kind::Damaged, [](S p, S good, S) { Replace(p, good + std::string(16u << 20, '\n')); }},
      {"empty", Kind::Readable, [](S p, S, S) { Replace(p, ""); }},
      {"BOM only", Kind::Readable, [](S p, S, S) { Replace(p, "\xef\xbb\xbf"); }},
      {"an unknown version", Kind::Readable, [](S p, S, S newer) { Replace(p, newer); }},
      {"CR-only lines", Kind::Readable, [](S p, S good, S) { Replace(p, CrOnly(good)); }},
      {"a link to a file of another owner", Kind::Readable,
       [](S p, S good, S) {
         const std::string target = TestRoot() + "/outside/foreign-" + fs::path(p).filename().string();
         WriteTextFile(target, good);
         if (geteuid() == 0) {
           ASSERT_EQ(lchown(target.c_str(), 12345, 12345), 0);
         }
         fs::remove(p);
         fs::create_symlink(target, p);
       }},
  };
  return variants;
}

struct Row {
  std::vector<std::string> args;
  std::string file;    // the file the command reads, below the data folder or the test root
  std::string good;    // its good content
  std::string newer;   // its "unknown version" form
  int damagedStatus;   // the exit status for a file it cannot read
  bool onlyReads;      // the command never writes that file when it can read it
};

// The first entry two trees disagree on, for a failure message.
std::string Difference(const std::map<std::string, std::string>& before,
                       const std::map<std::string, std::string>& after) {
  // New and changed entries are reported before missing ones, so a file renamed from a to b gives
  // "new: b". The empty-folder test asks the disk, not the maps, so this must be called while the
  // later tree is still in place.
  for (const auto& [path, what] : after) {
    const auto old = before.find(path);
    // The standard folders of the data folder (Logs, Scripts) are made when first asked for.
    if (old == before.end() && what == "folder" && fs::is_empty(path)) continue;
    if (old == before.end()) return "new: " + path;
    if (old->second != what) return "changed: " + path;
  }
  for (const auto& [path, what] : before)
    if (!after.count(path)) return "gone: " + path;
  return "";
}

// Counts newline characters: a message without a final newline counts as 0 and fails the check for
// exactly one line.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

void RunBattery(const std::vector<Row>& rows) {
  // A case that drops privileges needs a user who can run pelornctl on the test's tree.
  if (const std::string why = pelorn::test::PelornctlOutOfReach(pelorn::test::UnprivilegedUser()); !why.empty())
    GTEST_SKIP() << why;
  for (const Row& row : rows) {
    for (const Variant& variant : Variants()) {
      std::string shown;
      for (const auto& a : row.args) shown += a + " ";
      SCOPED_TRACE(shown + "| " + row.file + " is " + variant.name);
      WriteSetup();
      variant.make(row.file, row.good, row.newer);
      const unsigned user = variant.asUser ? pelorn::test::UnprivilegedUser() : geteuid();
      if (variant.asUser) pelorn::test::GiveTestTreeTo(user);
      const auto before = Tree();
      const ProgramResult r = pelorn::test::RunPelornctlAs(user, row.args);
      const auto after = Tree();
      ASSERT_GE(r.status, 0) << "pelornctl did not exit normally";
      EXPECT_LE(r.status, 2);
      EXPECT_LE(Lines(r.err), 1u) << r.err;
      if (variant.kind == Kind::Damaged) {
        EXPECT_EQ(r.status, row.damagedStatus) << r.out << r.err;
        EXPECT_EQ(Lines(r.err), 1u) << r.err;
        EXPECT_TRUE(r.err.starts_with("pelornctl: ")) << r.err;
        EXPECT_EQ(Difference(before, after), "") << "a file it could not read changed the tree";
      } else if (row.onlyReads) {
        EXPECT_EQ(Difference(before, after), "") << "a command that only reads changed the tree";
      }
      if (variant.asUser) pelorn::test::GiveTestTreeTo(geteuid());
    }
  }
}


}  // namespace

// The engines list row is not marked onlyReads: the empty and BOM only variants hold no engine
// list, and the command then writes the default one into the file. A damaged file must not be
// taken for such an empty one and filled.
TEST(PelornctlDamagedFiles, TheOptionsFile) {
  const std::string file = DataFolder() + "/Pelorn.ini";
  RunBattery({
      {{"options", "list"}, file, kOptions, kOptions, 2, true},
      {{"options", "get", "TransPercent"}, file, kOptions, kOptions, 2, true},
      {{"options", "set", "TransPercent", "70"}, file, kOptions, kOptions, 2, false},
      {{"engines", "list"}, file, kOptions, kOptions, 2, false},
      {{"search", "word"}, file, kOptions, kOptions, 2, false},
      {{"migrate"}, file, kOptions, kOptions, 2, false},
  });
}

TEST(PelornctlDamagedFiles, TheKeyMapFile) {
  const std::string file = DataFolder() + "/CustomKeyMap.ckm";
  const std::string newer = "[KeyMap]\nCtrl+Shift+N=[0]ID_FILE_NEW\n[Info]\nVersion=9.9\n";
  RunBattery({
      {{"keymap", "list"}, file, kKeymap, newer, 2, true},
      {{"keymap", "check"}, file, kKeymap, newer, 2, true},
      {{"keymap", "set", "Ctrl+F9", "ID_FILE_NEW"}, file, kKeymap, newer, 2, false},
      {{"keymap", "check", "--file", TestRoot() + "/outside/check.ckm"},
       TestRoot() + "/outside/check.ckm", kKeymap, newer, 2, true},
  });
}

// The same damage gives two statuses: 1 from quick list, which names no set, and 2 from quick
// show, which asks for this very one.
TEST(PelornctlDamagedFiles, AQuickButtonSet) {
  const std::string file = DataFolder() + "/QuickButton Files/Work.qbl";
  std::string newer = kQuickSet;
  newer.replace(newer.find("Version=8.2"), 11, "Version=10.0");
  RunBattery({
      {{"quick", "list"}, file, kQuickSet, newer, 1, true},
      {{"quick", "show", "Work"}, file, kQuickSet, newer, 2, true},
  });
}

// A bad file gives schemes list status 1, but 2 to a command that was given that file or name. The
// rename row damages Mine, the name already taken, not the scheme being renamed. The export goes
// to a folder that Tree() walks, so an out.pcs left behind by a failed run is reported as new.
TEST(PelornctlDamagedFiles, TheSchemeFolder) {
  const std::string scheme = DataFolder() + "/ColorScheme Files/Mine.scs";
  const std::string info = DataFolder() + "/ColorScheme Files/ColorInfo.ini";
  const std::string exported = TestRoot() + "/outside/out.pcs";
  RunBattery({
      {{"schemes", "list"}, scheme, kScheme, kScheme, 1, true},
      {{"schemes", "export", exported, "Mine"}, scheme, kScheme, kScheme, 2, false},
      {{"schemes", "rename", "XTerm", "Mine"}, scheme, kScheme, kScheme, 2, false},
      {{"schemes", "list"}, info, kSchemeInfo, "[Info]\nVersion=9.0\n", 1, false},
      {{"schemes", "import", TestRoot() + "/outside/in.scs"}, TestRoot() + "/outside/in.scs",
       kScheme, kScheme, 2, false},
      {{"schemes", "import", TestRoot() + "/outside/in.pcs"}, TestRoot() + "/outside/in.pcs",
       kExport, kExport, 2, false},
      {{"schemes", "import", TestRoot() + "/outside/in.Xresources"},
       TestRoot() + "/outside/in.Xresources", kXresources, kXresources, 2, false},
  });
}

// The ls row belongs here because ls applies the ignore list: when it cannot read the list it must
// fail with 2 instead of showing everything.
TEST(PelornctlDamagedFiles, TheIgnoreList) {
  const std::string file = DataFolder() + "/PelornIgnore.ini";
  RunBattery({
      {{"ignore", "list"}, file, kIgnoreList, kIgnoreList, 2, true},
      {{"ignore", "test", "notes.bak"}, file, kIgnoreList, kIgnoreList, 2, true},
      {{"ignore", "add", "tmp"}, file, kIgnoreList, kIgnoreList, 2, false},
      {{"ls", TestRoot() + "/outside"}, file, kIgnoreList, kIgnoreList, 2, true},
  });
}

TEST(PelornctlDamagedFiles, WritersInAFolderThatCannotBeWrittenFailWithOneLine) {
  const std::string schemes = DataFolder() + "/ColorScheme Files";
  const std::string quick = DataFolder() + "/QuickButton Files";
  const std::vector<std::vector<std::string>> cases = {
      {"schemes", "new"},
      {"schemes", "copy", "Mine"},
      {"schemes", "rename", "Mine", "Yours"},
      {"schemes", "delete", "Mine"},
      {"schemes", "import", TestRoot() + "/outside/in.scs"},
      {"schemes", "import", TestRoot() + "/outside/in.pcs"},
      {"schemes", "import", TestRoot() + "/outside/Mine.scs", "--on-conflict", "rename"},
      {"quick", "show", "Legacy"},
      {"quick", "list"},
  };
  const unsigned user = pelorn::test::UnprivilegedUser();
  if (const std::string why = pelorn::test::PelornctlOutOfReach(user); !why.empty()) GTEST_SKIP() << why;
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    SCOPED_TRACE(shown);
    WriteSetup();
    WriteTextFile(TestRoot() + "/outside/Mine.scs", kScheme);
    // A set of an older layout: reading it rewrites it, which the folder does not allow.
    WriteTextFile(quick + "/Legacy.qbl",
                  "[Info]\nVersion=7.5\nCount=1\n[QuickButton]\nButton_0=Hi\\n[1]hello\n");
    pelorn::test::GiveTestTreeTo(user);
    fs::permissions(schemes, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(quick, fs::perms::owner_read | fs::perms::owner_exec);
    const auto before = Tree();
    const ProgramResult r = pelorn::test::RunPelornctlAs(user, args);
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_TRUE(r.err.starts_with("pelornctl: ")) << r.err;
    EXPECT_EQ(Difference(before, Tree()), "");
    fs::permissions(schemes, fs::perms::owner_all);
    fs::permissions(quick, fs::perms::owner_all);
    pelorn::test::GiveTestTreeTo(geteuid());
  }
}

// An options file above the settings limit is refused in words that name the limit and the
// variable that raises it; with the variable set higher the same file is read.
TEST(PelornctlDamagedFiles, AnOptionsFileAboveTheLimitIsRefusedUntilTheVariableRaisesIt) {
  WriteSetup();
  const std::string file = DataFolder() + "/Pelorn.ini";
  WriteTextFile(file, std::string(kOptions) + std::string(17u << 20, '\n'));
  const ProgramResult refused = pelorn::test::RunPelornctl({"options", "get", "TransPercent"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "pelornctl: " + file +
                             ": it is larger than 16 MiB, the most it may be for a settings file "
                             "(PELORN_MAX_SETTINGS_FILE_MIB in the environment sets more); nothing was read or changed\n");
  const pelorn::test::ScopedVariable raised("PELORN_MAX_SETTINGS_FILE_MIB", "18");
  const ProgramResult read = pelorn::test::RunPelornctl({"options", "get", "TransPercent"});
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.out, "file: 80\nloaded: 80\n");
}
