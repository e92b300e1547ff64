// Where the user's and the system's folders are: only absolute values of the variables count,
// and every place of the library follows that one rule.
#include <gtest/gtest.h>

#include <map>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/AutostartEntry.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/ProgramDisplayName.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/SecretKeySetting.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/XdgBaseDirectories.h>

#include "support/RecordingLauncher.h"
#include "support/ScopedEnvironment.h"
#include "support/TestEnvironment.h"

using pelorn::XdgDirs;
using pelorn::XdgHome;
using pelorn::test::ScopedVariable;
using pelorn::test::ScopedWorkingFolder;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

using Variables = std::map<std::string, std::string>;

// Wraps a map as the environment, so the table tests below don't depend on the variables of the
// machine they run on. The lambda keeps a reference, not a copy: the map has to outlive the
// lookup. A temporary such as Lookup({{"HOME", ""}}) inside a call is enough, since it lives until
// the end of the full expression, but a lookup stored from one would dangle.
pelorn::EnvironmentLookup Lookup(const Variables& variables) {
  return [&variables](const char* name) -> const char* {
    auto it = variables.find(name);
    // A missing variable gives nullptr and one set to nothing gives "", as getenv does, so the
    // "missing" and "empty" rows exercise two different inputs. The pointer belongs to the string
    // in the map and is valid only while that entry is unchanged.
    return it == variables.end() ? nullptr : it->second.c_str();
  };
}

}  // namespace

// The rows pair a kind of folder with a small environment. An absolute variable wins even without
// HOME; otherwise the default is joined to HOME, and with HOME missing, empty or relative the
// result is "". Runtime has no default below HOME, so a relative or missing XDG_RUNTIME_DIR gives
// "" too. Trailing slashes go before joining: "/home/ann/" gives "/home/ann/.local/share", while a
// HOME of "/" gives "/.config", not "//.config".
TEST(XdgBaseDirectories, AUserFolderIsTheVariableWhenAbsoluteElseItsDefaultBelowAnAbsoluteHome) {
  struct Row {
    const char* what;
    Variables variables;
    XdgHome kind;
    const char* expected;
  } rows[] = {
      {"absolute", {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/srv/conf"}}, XdgHome::Config, "/srv/conf"},
      {"relative", {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "conf"}}, XdgHome::Config, "/home/ann/.config"},
      {"dot-relative", {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "./conf"}}, XdgHome::Config,
       "/home/ann/.config"},
      {"empty", {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", ""}}, XdgHome::Config, "/home/ann/.config"},
      {"missing", {{"HOME", "/home/ann"}}, XdgHome::Config, "/home/ann/.config"},
      {"trailing slashes", {{"HOME", "/home/ann//"}, {"XDG_DATA_HOME", "/d/share/"}}, XdgHome::Data,
       "/d/share"},
      {"data default", {{"HOME", "/home/ann/"}}, XdgHome::Data, "/home/ann/.local/share"},
      {"state absolute", {{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "/var/st"}}, XdgHome::State, "/var/st"},
      {"state relative", {{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "st"}}, XdgHome::State,
       "/home/ann/.local/state"},
      {"cache relative", {{"HOME", "/home/ann"}, {"XDG_CACHE_HOME", "c"}}, XdgHome::Cache, "/home/ann/.cache"},
      {"cache missing", {{"HOME", "/home/ann"}}, XdgHome::Cache, "/home/ann/.cache"},
      {"home is the root", {{"HOME", "/"}}, XdgHome::Config, "/.config"},
      {"no home", {}, XdgHome::Config, ""},
      {"relative home", {{"HOME", "ann"}, {"XDG_CONFIG_HOME", "conf"}}, XdgHome::Config, ""},
      {"empty home", {{"HOME", ""}}, XdgHome::State, ""},
      {"no home, absolute variable", {{"XDG_CACHE_HOME", "/tmp/c"}}, XdgHome::Cache, "/tmp/c"},
      {"runtime absolute", {{"HOME", "/home/ann"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, XdgHome::Runtime,
       "/run/user/1000"},
      {"runtime relative", {{"HOME", "/home/ann"}, {"XDG_RUNTIME_DIR", "run"}}, XdgHome::Runtime, ""},
      {"runtime missing", {{"HOME", "/home/ann"}}, XdgHome::Runtime, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(pelorn::XdgHomeFolder(row.kind, Lookup(row.variables)), row.expected) << row.what;
}

// The filter works entry by entry: "/a:rel::./x:/b" splits into "/a", "rel", "", "./x" and "/b",
// and leaves "/a" and "/b" in that order. The default list comes in only when nothing is left, so
// it is not added to a list that kept an entry.
TEST(XdgBaseDirectories, ASearchListKeepsItsAbsoluteEntriesElseItsDefault) {
  using List = std::vector<std::string>;
  struct Row {
    const char* what;
    Variables variables;
    XdgDirs kind;
    List expected;
  } rows[] = {
      {"absolute", {{"XDG_CONFIG_DIRS", "/a:/b/"}}, XdgDirs::Config, {"/a", "/b"}},
      {"relative entries dropped", {{"XDG_CONFIG_DIRS", "/a:rel::./x:/b"}}, XdgDirs::Config, {"/a", "/b"}},
      {"only relative", {{"XDG_CONFIG_DIRS", "rel:x"}}, XdgDirs::Config, {"/etc/xdg"}},
      {"empty", {{"XDG_CONFIG_DIRS", ""}}, XdgDirs::Config, {"/etc/xdg"}},
      {"missing", {}, XdgDirs::Config, {"/etc/xdg"}},
      {"data absolute", {{"XDG_DATA_DIRS", "/opt/share"}}, XdgDirs::Data, {"/opt/share"}},
      {"data relative", {{"XDG_DATA_DIRS", "share"}}, XdgDirs::Data, {"/usr/local/share", "/usr/share"}},
      {"data missing", {{"HOME", "/home/ann"}}, XdgDirs::Data, {"/usr/local/share", "/usr/share"}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(pelorn::XdgSearchFolders(row.kind, Lookup(row.variables)), row.expected) << row.what;
}

TEST(XdgBaseDirectories, TheHomeFolderCountsOnlyWhenAbsolute) {
  EXPECT_EQ(pelorn::AbsoluteHomeFolder(Lookup({{"HOME", "/home/ann/"}})), "/home/ann");
  EXPECT_EQ(pelorn::AbsoluteHomeFolder(Lookup({{"HOME", "home/ann"}})), "");
  EXPECT_EQ(pelorn::AbsoluteHomeFolder(Lookup({{"HOME", ""}})), "");
  EXPECT_EQ(pelorn::AbsoluteHomeFolder(Lookup({})), "");
}

// With every variable relative, each place the library keeps files lies where the defaults
// put it, whatever the working folder.
TEST(XdgBaseDirectories, EveryPlaceOfTheLibraryIgnoresRelativeVariables) {
  // HOME is not set here, so the expectations hold only while the surrounding test environment has
  // it at this folder.
  const std::string home = TestRoot() + "/home";
  ScopedVariable config("XDG_CONFIG_HOME", "rel/config");
  ScopedVariable state("XDG_STATE_HOME", "rel/state");
  ScopedVariable data("XDG_DATA_HOME", "rel/data");
  ScopedVariable configDirs("XDG_CONFIG_DIRS", "rel/etc");
  ScopedVariable dataDirs("XDG_DATA_DIRS", "rel/share");
  // The relative paths written below land under this folder, which is where the relative variables
  // would lead if they were followed.
  ScopedWorkingFolder work(TestRoot() + "/work");

  std::u16string userData;
  ASSERT_EQ(ZrGetUserDataPath(userData), 1);
  EXPECT_EQ(userData, pelorn::FromUtf8(home + "/.config"));
  EXPECT_EQ(pelorn::UserKeyFilePath(), home + "/.config/Quintaro/pelorn-user.key");
  EXPECT_EQ(pelorn::UserHivePath(), pelorn::FromUtf8(home + "/.config/Quintaro/user.reg"));
  // This one comes from the search list's default, not from the home folder; only the path is
  // compared, nothing is written there.
  EXPECT_EQ(pelorn::MachineHivePath(), u"/etc/xdg/Quintaro/system.reg");
  EXPECT_EQ(pelorn::AutostartEntryPath(), home + "/.config/autostart/pelorn.desktop");
  EXPECT_EQ(pelorn::AppLogFilePath(), pelorn::FromUtf8(home + "/.local/state/Pelorn/Pelorn.log"));

  // The same files below the working folder, where the relative variables point, are not read.
  const std::string program = TestRoot() + "/bin/edit";
  WriteTextFile(program, "#!/bin/sh\n");
  const std::string entry = "[Desktop Entry]\nType=Application\nExec=" + program + "\nName=";
  // Both entries have the same file name and the same Exec, so the Name that comes back tells
  // which folder was read.
  WriteTextFile("rel/data/applications/edit.desktop", entry + "Wrong\n");
  WriteTextFile(home + "/.local/share/applications/edit.desktop", entry + "Right\n");
  EXPECT_EQ(pelorn::ProgramDisplayName(pelorn::FromUtf8(program)), u"Right");

  // Nor is an installation key text planted there: it would choose the key of every password.
  WriteTextFile("rel/etc/Quintaro/pelorn-crypto.conf", "[Crypto]\nKeyText=planted\n");
  std::string key;
  // The call succeeds without the planted file as well, so the result alone proves nothing; the
  // text has to be compared.
  ASSERT_EQ(pelorn::GetProtectionKeyText(key), 1);
  EXPECT_NE(key, "planted");
  {
    // Names the planted file's folder absolutely, which shows that the file is well formed and was
    // passed over above only because its path was relative.
    ScopedVariable absolute("XDG_CONFIG_DIRS", (TestRoot() + "/work/rel/etc").c_str());
    ASSERT_EQ(pelorn::GetProtectionKeyText(key), 1);
    EXPECT_EQ(key, "planted");  // the same file where an absolute list names it
  }

  pelorn::test::RecordingLauncher launcher;
  WriteTextFile("rel/data/doc/pelorn/help/9/1.html", "wrong");
  WriteTextFile(home + "/.local/share/doc/pelorn/help/9/1.html", "right");
  ASSERT_EQ(ZrOpenHelpFile(u"Pelorn", u"9", u"1"), 1);
  // Stops the test before started[0] is read from an empty list.
  ASSERT_EQ(launcher.started.size(), 1u);
  // The help page is the last argument of the recorded start; its path, not its content, tells the
  // two copies apart.
  EXPECT_EQ(launcher.started[0].back(), pelorn::FromUtf8(home + "/.local/share/doc/pelorn/help/9/1.html"));
}
