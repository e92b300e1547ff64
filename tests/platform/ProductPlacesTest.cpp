/*
 * Checks where user data, sessions and the program itself are found, and how the update settings
 * are kept. The lookups start from the environment and are overridden by registry values, so the
 * tests change HOME, the XDG variables, CPelornRegistry or the hive file and then ask again.
 * Folder moves are checked on real files under TestRoot().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/UpdateCheck.h>

#include "support/TestEnvironment.h"

using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {
std::u16string U(const std::string& s) { return pelorn::FromUtf8(s); }
std::u16string SessionPath() {
  std::u16string out;
  AfxGetSessionPath(out, u"Pelorn");
  return out;
}
}  // namespace

TEST(ProductPlaces, UserDataPathFollowsXdgThenHome) {
  std::u16string out;
  ASSERT_EQ(ZrGetUserDataPath(out), 1);
  EXPECT_EQ(out, U(TestRoot() + "/home/.config"));
  // The XDG rules allow only absolute paths here, so a relative one is ignored and HOME decides.
  // Without HOME the call returns 0 and empties the output.
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  ASSERT_EQ(ZrGetUserDataPath(out), 1);
  EXPECT_EQ(out, U(TestRoot() + "/home/.config"));
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  EXPECT_EQ(ZrGetUserDataPath(out), 0);
  EXPECT_EQ(out, u"");
}

TEST(ProductPlaces, SessionFolderDefaultsUnderTheDataFolderAndFollowsTheSetting) {
  std::u16string def;
  AfxGetDefaultSessionPath(def, u"Pelorn");
  EXPECT_EQ(def, U(TestRoot() + "/home/.config/Pelorn/Sessions"));
  EXPECT_EQ(SessionPath(), def);
  CPelornRegistry reg;
  ASSERT_EQ(reg.SetValue(u"SessionPath", u"/elsewhere"), 1);
  EXPECT_EQ(SessionPath(), u"/elsewhere");
}

TEST(ProductPlaces, ChangeSessionPathMovesEverythingAndRecordsTheFolder) {
  const std::string old = pelorn::ToUtf8(SessionPath());
  WriteTextFile(old + "/a.pln", "a");
  WriteTextFile(old + "/group/b.pln", "b");
  const std::string target = TestRoot() + "/new/sessions";
  // The target is given with a trailing slash but recorded without it. Subfolders move along, and
  // the old folder is gone afterwards.
  EXPECT_NE(ChangeSessionPath(U(target + "/"), u"Pelorn", nullptr), 0);
  EXPECT_EQ(SessionPath(), U(target));
  EXPECT_EQ(ReadTextFile(target + "/a.pln"), "a");
  EXPECT_EQ(ReadTextFile(target + "/group/b.pln"), "b");
  EXPECT_FALSE(std::filesystem::exists(old));
}

TEST(ProductPlaces, ChangeSessionPathRefusesWithoutMovingOrRecording) {
  const std::string old = pelorn::ToUtf8(SessionPath());
  WriteTextFile(old + "/a.pln", "mine");
  const std::string taken = TestRoot() + "/taken";
  WriteTextFile(taken + "/a.pln", "theirs");
  // The rows are a target inside the folder being moved, one that already holds a file of the same
  // name, a relative path and an empty one. Each must be refused before anything moves, so both
  // folders keep their files and the setting stays.
  struct { std::u16string target; } rows[] = {{U(old + "/inside")}, {U(taken)}, {u"relative/path"}, {u""}};
  for (const auto& r : rows) {
    EXPECT_EQ(ChangeSessionPath(r.target, u"Pelorn", nullptr), 0) << pelorn::ToUtf8(r.target);
    EXPECT_EQ(SessionPath(), U(old));
    EXPECT_EQ(ReadTextFile(old + "/a.pln"), "mine");
  }
  EXPECT_EQ(ReadTextFile(taken + "/a.pln"), "theirs");
}

// With no entry the output is cleared, so an old path cannot be mistaken for a result. The
// machine-wide value is used until SetProductPath stores one for the user, which then wins.
TEST(ProductPlaces, ProductPathFromUserThenMachineHive) {
  std::u16string out = u"stale";
  EXPECT_EQ(GetProductPath(u"Pelorn", out), 0);
  EXPECT_EQ(out, u"");
  WriteTextFile(TestRoot() + "/etc-xdg/Quintaro/system.reg",
                "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\Software\\Quintaro\\Pelorn\\8]\n"
                "\"ProgramPath\"=\"/opt/pelorn/bin/pelorn\"\n");
  EXPECT_EQ(GetProductPath(u"Pelorn", out), 1);
  EXPECT_EQ(out, u"/opt/pelorn/bin/pelorn");
  EXPECT_EQ(SetProductPath(u"Pelorn", u"/home/me/pelorn"), 1);
  EXPECT_EQ(GetProductPath(u"Pelorn", out), 1);
  EXPECT_EQ(out, u"/home/me/pelorn");
}

TEST(UpdateCheck, DefaultsAndRoundTrip) {
  // Both start with values other than the defaults 1 and 7, so a call that wrote nothing would be
  // noticed. The largest interval in the rows shows that the full unsigned range is kept.
  int on = -1;
  unsigned interval = 0;
  ZrGetLiveUpdateInformation(1, 8, &on, &interval);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(interval, 7u);
  struct { int on; unsigned interval; } rows[] = {{0, 30}, {1, 1}, {0, 0}, {1, 0xFFFFFFFFu}};
  for (const auto& r : rows) {
    ASSERT_EQ(ZrSetLiveUpdate(1, 8, r.on, r.interval), 1);
    ZrGetLiveUpdateInformation(1, 8, &on, &interval);
    EXPECT_EQ(on, r.on);
    EXPECT_EQ(interval, r.interval);
  }
  ZrGetLiveUpdateInformation(1, 9, &on, &interval);  // another version keeps its defaults
  EXPECT_EQ(on, 1);
  EXPECT_EQ(interval, 7u);
  // Either output may be null; there is nothing to compare, the call just has to return.
  ZrGetLiveUpdateInformation(1, 8, nullptr, nullptr);
}
