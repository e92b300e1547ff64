// The data folder, its standard locations and the two launchers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/SettingsFolderTestHooks.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/SettingsTestHooks.h>

#include "support/RecordingLauncher.h"
#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using pelorn::FromUtf8;
using pelorn::ToUtf8;

namespace {

// Reads the environment at every call. Once a test has changed or unset XDG_CONFIG_HOME, this no
// longer names the earlier folder, so the tests that do so build their expected paths from
// TestRoot or from a pointer taken before.
std::u16string ConfigHome() { return FromUtf8(std::getenv("XDG_CONFIG_HOME")); }
std::u16string DataFolder() { return ConfigHome() + u"/Pelorn"; }

using LaunchRecorder = pelorn::test::RecordingLauncher;

}  // namespace

// The first call settles the path and makes the folder. Deleting the folder and moving
// XDG_CONFIG_HOME before the second call shows that neither the disk nor the environment is
// consulted again.
TEST(DataFolder, IsComputedOnceAndKeptForTheProcess) {
  const char16_t* first = AfxGetDataFolderPath();
  EXPECT_EQ(std::u16string(first), DataFolder());
  EXPECT_TRUE(fs::is_directory(ToUtf8(first)));
  fs::remove_all(ToUtf8(first));
  setenv("XDG_CONFIG_HOME", "/nonexistent-elsewhere", 1);
  // Same buffer, same text, and no folder made again.
  EXPECT_EQ(AfxGetDataFolderPath(), first);
  EXPECT_FALSE(fs::exists(ToUtf8(first)));
}

TEST(DataFolder, StandardLocations) {
  std::u16string colours, colourFile, quick, quickFile, keymap, alias;
  // A null name asks for the folder itself, which is then made; a name asks for the path of a file
  // in it, with the extension added.
  AfxGetColorSchemePath(colours, nullptr);
  AfxGetColorSchemePath(colourFile, u"XTerm");
  AfxGetQuickButtonPath(quick, nullptr);
  AfxGetQuickButtonPath(quickFile, u"My Set");
  AfxGetCustomKeyMapFilePath(keymap);
  AfxGetAliasFilePath(alias);
  const std::u16string d = DataFolder();
  // folderMade tells whether the path itself must be a directory afterwards, so it is false for
  // paths that name a file.
  struct Case { std::u16string path, expected; bool folderMade; };
  const Case cases[] = {
      {AfxGetDefaultLogFolderPath(), d + u"/Logs", true},
      {AfxGetDefaultScriptFolderPath(), d + u"/Scripts", true},
      {colours, d + u"/ColorScheme Files", true},
      {colourFile, d + u"/ColorScheme Files/XTerm.scs", false},
      {quick, d + u"/QuickButton Files", true},
      {quickFile, d + u"/QuickButton Files/My Set.qbl", false},
      {keymap, d + u"/CustomKeyMap.ckm", false},
      {alias, d + u"/alias.ini", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.path, c.expected);
    EXPECT_EQ(fs::is_directory(ToUtf8(c.path)), c.folderMade) << ToUtf8(c.path);
  }
  EXPECT_FALSE(fs::exists(ToUtf8(colourFile)));  // no file is made, only the folder
}

// Unlike the data folder, whose making happens once, the log folder comes back if it is deleted
// while the program runs. The returned buffer stays the same one.
TEST(DataFolder, LogAndScriptFoldersAreMadeAgainOnEveryCall) {
  const char16_t* logs = AfxGetDefaultLogFolderPath();
  fs::remove(ToUtf8(logs));
  EXPECT_EQ(AfxGetDefaultLogFolderPath(), logs);
  EXPECT_TRUE(fs::is_directory(ToUtf8(logs)));
}

// Each slash turns into an underscore while the dots stay: "../../evil" becomes the single file
// name ".._.._evil.scs", which can't climb out of its folder.
TEST(DataFolder, ANameWithSeparatorsStaysInsideItsFolder) {
  std::u16string scheme, set;
  AfxGetColorSchemePath(scheme, u"../../evil");
  AfxGetQuickButtonPath(set, u"a/b");
  EXPECT_EQ(scheme, DataFolder() + u"/ColorScheme Files/.._.._evil.scs");
  EXPECT_EQ(set, DataFolder() + u"/QuickButton Files/a_b.qbl");
}

TEST(DataFolder, SessionFilesGainTheExtensionOnlyWhenMissing) {
  std::u16string folder;
  AfxGetProfileFolderPath(folder);
  EXPECT_TRUE(fs::is_directory(ToUtf8(folder)));
  struct Case { std::u16string name, file; };
  // Only the end of the name counts, and case is ignored there: "HOST.PLN" is kept as it is, while
  // "a.pln.bak" gains the extension. "pln" alone has no dot, so it is a name and not an extension.
  const Case cases[] = {{u"host", u"host.pln"},
                        {u"HOST.PLN", u"HOST.PLN"},
                        {u"a.pln.bak", u"a.pln.bak.pln"},
                        {u"pln", u"pln.pln"}};
  for (const Case& c : cases) {
    std::u16string path;
    // The result is 0 as long as no file of that name exists; the path is filled in all the same.
    EXPECT_EQ(AfxGetProfilePath(c.name, path), 0) << ToUtf8(c.name);
    EXPECT_EQ(path, folder + u"/" + c.file);
  }
  // The file is empty, so its presence alone is enough to turn the result for "server" from 0 to
  // another value.
  pelorn::test::WriteTextFile(ToUtf8(folder) + "/server.pln", "");
  std::u16string path;
  EXPECT_NE(AfxGetProfilePath(u"server", path), 0);
}

TEST(DataFolder, WithoutAUserDataPathAPrivateTempFolderIsUsed) {
  const std::string tmp = pelorn::test::TestRoot() + "/tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  // Both variables have to go: either could still lead to a folder for the user's data, and the
  // temp folder would not be tried.
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  // The effective user id is part of the name, so users who share one temp folder get separate
  // folders; id 1000 gives "pelorn-1000".
  const std::string expected = tmp + "/pelorn-" + std::to_string(geteuid());
  EXPECT_EQ(ToUtf8(AfxGetDataFolderPath()), expected + "/Pelorn");
  EXPECT_EQ(ToUtf8(AfxGetDefaultLogFolderPath()), expected + "/Pelorn/Logs");
  struct stat st {};
  // lstat looks at the entry itself, so a link standing in for the folder would not pass on the
  // mode of its target.
  ASSERT_EQ(lstat(expected.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(DataFolder, APlantedTempFolderIsNotUsed) {
  const std::string tmp = pelorn::test::TestRoot() + "/tmp";
  const std::string planted = tmp + "/pelorn-" + std::to_string(geteuid());
  fs::create_directories(planted);
  // The mode create_directories asks for is cut by the umask, so the write bits for others need a
  // chmod of their own.
  chmod(planted.c_str(), 0777);  // open to everyone: someone else could have prepared it
  setenv("TMPDIR", tmp.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  const std::string data = ToUtf8(AfxGetDataFolderPath());
  // rfind from position 0 finds the text only at the very start, which makes this a "does not
  // begin with" test. The added slash lets a sibling whose name merely starts the same way pass.
  EXPECT_EQ(data.rfind(planted + "/", 0), std::string::npos) << data;
  // Cuts the last 7 characters, "/Pelorn", to get the private folder above the data folder, whose
  // mode is checked below.
  const std::string base = data.substr(0, data.size() - std::string("/Pelorn").size());
  struct stat st {};
  ASSERT_EQ(lstat(base.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(DataFolder, AFolderOthersCanWriteIsNotUsedAndTheMessageSaysWhatToChange) {
  const std::string tmp = pelorn::test::TestRoot() + "/tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  const std::string fallback = tmp + "/pelorn-" + std::to_string(geteuid()) + "/Pelorn";
  std::vector<std::u16string> messages;
  // The handler collects the text and answers OK at once, so the message can be examined and no
  // one has to close it.
  pelorn::SetMessageBoxHandler([&](const std::u16string& text, unsigned, void*) {
    messages.push_back(text);
    return IDOK;
  });
  // The data folder is fine, one folder below it is open to everyone.
  const std::string quick = ToUtf8(DataFolder()) + "/QuickButton Files";
  fs::create_directories(quick);
  // Folders are judged one by one: this one is moved to the fallback, while the colour schemes
  // requested below stay in the normal data folder.
  chmod(quick.c_str(), 0777);
  std::u16string path;
  AfxGetQuickButtonPath(path, u"Set");
  EXPECT_EQ(ToUtf8(path), fallback + "/QuickButton Files/Set.qbl");
  EXPECT_TRUE(fs::is_directory(fallback + "/QuickButton Files"));
  AfxGetColorSchemePath(path, nullptr);
  EXPECT_EQ(path, DataFolder() + u"/ColorScheme Files");
  AfxGetQuickButtonPath(path, nullptr);  // said once only
  // The quick button folder was asked for twice, so a second message would show here. ASSERT also
  // guards the use of messages[0] that follows.
  ASSERT_EQ(messages.size(), 1u);
  // The message carries the path, the octal mode and a command ready to run; go-w would turn 0777
  // into 0755.
  EXPECT_NE(messages[0].find(FromUtf8(quick + " is writable by other users (mode 0777); run: chmod go-w '" +
                                      quick + "'")),
            std::u16string::npos)
      << ToUtf8(messages[0]);
  EXPECT_NE(messages[0].find(FromUtf8(fallback)), std::u16string::npos);
  pelorn::SetMessageBoxHandler({});
}

TEST(DataFolder, ADataFolderOthersCanWriteIsReplacedByAPrivateOne) {
  const std::string tmp = pelorn::test::TestRoot() + "/tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  fs::create_directories(ToUtf8(DataFolder()));
  // In 0757 the group can't write but everyone else can, so the write bit for others is enough for
  // a refusal. As the data folder itself is refused, the logs and the key map move with it.
  chmod(ToUtf8(DataFolder()).c_str(), 0757);
  pelorn::SetMessageBoxHandler([](const std::u16string&, unsigned, void*) { return IDOK; });
  const std::string fallback = tmp + "/pelorn-" + std::to_string(geteuid()) + "/Pelorn";
  EXPECT_EQ(ToUtf8(AfxGetDataFolderPath()), fallback);
  EXPECT_EQ(ToUtf8(AfxGetDefaultLogFolderPath()), fallback + "/Logs");
  std::u16string keymap;
  AfxGetCustomKeyMapFilePath(keymap);
  EXPECT_EQ(ToUtf8(keymap), fallback + "/CustomKeyMap.ckm");
  pelorn::SetMessageBoxHandler({});
}

// With the folder above it open to everyone, another user could have put a link in place of
// the data folder: nothing is made or written where it leads.
TEST(DataFolder, ADataFolderBelowAFolderOthersCanWriteIsNotUsed) {
  const std::string tmp = pelorn::test::TestRoot() + "/tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  const std::string elsewhere = pelorn::test::TestRoot() + "/elsewhere";
  fs::create_directories(elsewhere);
  // The link can only be made where nothing exists yet, so a data folder already there has to go
  // first.
  fs::remove_all(ToUtf8(DataFolder()));
  fs::create_directories(ToUtf8(ConfigHome()));
  fs::create_directory_symlink(elsewhere, ToUtf8(DataFolder()));
  ASSERT_EQ(chmod(ToUtf8(ConfigHome()).c_str(), 0777), 0);
  std::vector<std::u16string> messages;
  pelorn::SetMessageBoxHandler([&](const std::u16string& text, unsigned, void*) {
    messages.push_back(text);
    return IDOK;
  });
  const std::string fallback = tmp + "/pelorn-" + std::to_string(geteuid()) + "/Pelorn";
  EXPECT_EQ(ToUtf8(AfxGetDataFolderPath()), fallback);
  std::u16string schemes;
  AfxGetColorSchemePath(schemes, u"Mine");
  EXPECT_EQ(ToUtf8(schemes), fallback + "/ColorScheme Files/Mine.scs");
  // Called only for its attempt to make a folder; if the link were followed, "Logs" would appear
  // in elsewhere.
  AfxGetDefaultLogFolderPath();
  EXPECT_TRUE(fs::is_empty(elsewhere));
  ASSERT_FALSE(messages.empty());
  // The message names the folder above, whose mode is the cause, and not the data folder below it.
  EXPECT_NE(messages[0].find(FromUtf8(ToUtf8(ConfigHome()) + " is writable by other users (mode 0777)")),
            std::u16string::npos)
      << ToUtf8(messages[0]);
  pelorn::SetMessageBoxHandler({});
  chmod(ToUtf8(ConfigHome()).c_str(), 0700);
}

// A shared folder with the sticky bit (as /tmp is) lets nobody move what is not theirs: a data
// folder of the user's own in it is used.
TEST(DataFolder, ADataFolderOfTheUsersOwnInASharedStickyFolderIsUsed) {
  const std::string shared = pelorn::test::TestRoot() + "/shared";
  fs::create_directories(shared);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  // The "config" folder does not exist yet; it is made on the way to the data folder and so
  // belongs to the user running the test.
  setenv("XDG_CONFIG_HOME", (shared + "/config").c_str(), 1);
  unsetenv("HOME");  // outside the home folder, every folder up to "/" is looked at
  EXPECT_EQ(ToUtf8(AfxGetDataFolderPath()), shared + "/config/Pelorn");
  ASSERT_EQ(chmod(shared.c_str(), 0777), 0);  // without the sticky bit it is not
  // The path is kept for the whole process, so the new mode of the shared folder would go
  // unnoticed until the kept path and the earlier verdicts on folders are dropped.
  pelorn::ForgetDataFolderForTesting();
  pelorn::ForgetSettingsFolderVerdictsForTesting();
  pelorn::SetMessageBoxHandler([](const std::u16string&, unsigned, void*) { return IDOK; });
  // Only the refusal matters here; where the data goes instead is covered by the tests with a set
  // TMPDIR.
  EXPECT_NE(ToUtf8(AfxGetDataFolderPath()), shared + "/config/Pelorn");
  pelorn::SetMessageBoxHandler({});
}

TEST(DataFolder, ADataFolderOfAnotherUserIsNotUsed) {
  // Tried by a user whom ownership binds (tests run as root): the tree is theirs but for the
  // data folder, which stays root's.
  const std::string tmp = pelorn::test::TestRoot() + "/tmp";
  fs::create_directories(tmp);
  fs::create_directories(ToUtf8(DataFolder()));
  const unsigned user = pelorn::test::UnprivilegedUser();
  // If the other user turns out to be the current one, no second owner is available and the case
  // can't be built.
  if (user == geteuid()) GTEST_SKIP() << "needs root to give the data folder to another user";
  // The other user must be able to reach the test tree, or the child would fail for a reason that
  // has nothing to do with ownership.
  if (const std::string why = pelorn::test::TestTreeOutOfReach(user); !why.empty()) GTEST_SKIP() << why;
  pelorn::test::GiveTestTreeTo(user);
  // Must come after the whole tree has been handed over, or the data folder would be given away
  // with the rest.
  ASSERT_EQ(lchown(ToUtf8(DataFolder()).c_str(), geteuid(), getegid()), 0);
  const auto child = pelorn::test::RunAs(user, [&] {
    setenv("TMPDIR", tmp.c_str(), 1);
    // The path travels back to the parent as printed text in child.out, so nothing else may be
    // written to standard output here.
    std::printf("%s\n", ToUtf8(AfxGetDataFolderPath()).c_str());
    return 0;
  });
  // The tree is taken back before the checks, so it returns to the running user even when one of
  // them fails.
  pelorn::test::GiveTestTreeTo(geteuid());
  // The number is the child's user id, not the parent's, because the fallback name is built from
  // the id of the process that asks.
  EXPECT_EQ(child.out, tmp + "/pelorn-" + std::to_string(user) + "/Pelorn\n") << child.err;
  EXPECT_NE(child.err.find(ToUtf8(DataFolder()) + " belongs to user root, not to "),
            std::string::npos)
      << child.err;
}

TEST(DataFolder, ExecutePelornStartsTheInstalledProgramWithoutAShell) {
  // Has to exist before the first call, as it records the starts that the checks below count.
  LaunchRecorder recorder;
  ExecutePelorn(u"-open x");  // not installed: nothing happens
  EXPECT_TRUE(recorder.started.empty());

  ASSERT_TRUE(SetProductPath(u"Pelorn", u"/opt/pelorn/pelorn"));
  // Quotes group words and are dropped, and the rest is split at spaces. A shell would have run a
  // second command after ";" and expanded "~"; here both arrive as plain arguments.
  ExecutePelorn(u"-open \"my host.pln\" ; rm -rf ~");
  // An open quote makes the whole line unusable and nothing is started, so the count below stays
  // at 1.
  ExecutePelorn(u"-open \"unbalanced");
  ASSERT_EQ(recorder.started.size(), 1u);
  EXPECT_EQ(recorder.started[0], (std::vector<std::u16string>{u"/opt/pelorn/pelorn", u"-open",
                                                               u"my host.pln", u";", u"rm", u"-rf", u"~"}));
}

TEST(DataFolder, HelpOpensTheTopicOfTheProduct) {
  LaunchRecorder recorder;
  CRegistry key;
  ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, u"Software\\Quintaro\\Pelorn\\8", 1));
  // The address is a pattern: the first argument of AfxOpenHtmlHelp replaces {section} and the
  // second {topic}, so "9" and "5" end in "/9/5".
  ASSERT_TRUE(key.SetValue(u"HelpAddress", u"https://help.example/{section}/{topic}"));
  AfxOpenHtmlHelp(u"9", u"5");
  ASSERT_EQ(recorder.started.size(), 1u);
  // Only the last argument is compared, which leaves open which program is used to show the page.
  EXPECT_EQ(recorder.started[0].back(), u"https://help.example/9/5");
}
