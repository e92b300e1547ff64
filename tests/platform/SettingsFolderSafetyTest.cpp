// The folders settings are read from besides the data folder: the registry folder (user hive,
// per-user key) and the log folder are not used when another user could have planted or
// replaced files in them or in a folder above them; a private stand-in is used instead, and
// the user is told once what to change.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/SecretKeySetting.h>
#include <pelorn/platform/SettingsFolderChoice.h>
#include <pelorn/platform/SettingsFolderTestHooks.h>
#include <pelorn/platform/Text.h>

#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using pelorn::ToUtf8;
using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

const std::string kPlantedKey = "planted-key-text-known-to-someone-else\n";

std::string Home() { return TestRoot() + "/home"; }
std::string RegistryFolder() { return Home() + "/.config/Quintaro"; }
std::string PrivateFolder() { return TestRoot() + "/tmp/pelorn-" + std::to_string(geteuid()); }

// A hive that moves the session folder into a folder of someone else's choosing.
std::string PlantedHive(const std::string& sessions) {
  return "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\n"
         "\"SessionPath\"=\"" + sessions + "\"\n";
}

void PlantRegistryFiles() {
  WriteTextFile(RegistryFolder() + "/user.reg", PlantedHive(TestRoot() + "/theirs"));
  WriteTextFile(RegistryFolder() + "/pelorn-user.key", kPlantedKey);
}

// The messages shown while the object lives.
struct Messages {
  Messages() {
    pelorn::SetMessageBoxHandler([this](const std::u16string& text, unsigned, void*) {
      texts.push_back(ToUtf8(text));
      return IDOK;
    });
  }
  ~Messages() { pelorn::SetMessageBoxHandler({}); }
  // The messages that refuse `folder`.
  std::vector<std::string> About(const std::string& folder) const {
    std::vector<std::string> found;
    for (const std::string& text : texts)
      if (text.find("does not use the settings folder " + folder + ":") != std::string::npos) found.push_back(text);
    return found;
  }
  std::vector<std::string> texts;
};

}  // namespace

// Each folder on the way from the home folder to the registry folder opened to everyone in
// turn: the planted hive and key are never used, and the message names that folder.
TEST(SettingsFolderSafety, ARegistryFolderOthersCouldChangeIsNotUsed) {
  struct Case {
    const char* name;
    std::string opened;  // made writable by everyone
  };
  const Case cases[] = {
      {"the registry folder", RegistryFolder()},
      {"the configuration folder", Home() + "/.config"},
      {"the home folder", Home()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pelorn::test::ResetPrivateEnvironment();
    pelorn::ForgetSettingsFolderVerdictsForTesting();
    fs::create_directories(TestRoot() + "/tmp");
    setenv("TMPDIR", (TestRoot() + "/tmp").c_str(), 1);
    PlantRegistryFiles();
    ASSERT_EQ(chmod(c.opened.c_str(), 0777), 0);
    Messages messages;

    EXPECT_EQ(ToUtf8(pelorn::UserHivePath()), PrivateFolder() + "/Quintaro/user.reg");
    std::u16string sessions;
    AfxGetSessionPath(sessions, u"Pelorn");
    EXPECT_NE(ToUtf8(sessions), TestRoot() + "/theirs");
    std::string key;
    ASSERT_EQ(pelorn::GetProtectionKeyText(key), 1);
    EXPECT_NE(key + "\n", kPlantedKey);
    EXPECT_EQ(pelorn::UserKeyFilePath(), PrivateFolder() + "/Quintaro/pelorn-user.key");
    // A write goes to the stand-in as well, never into the open folder.
    CRegistry reg;
    ASSERT_TRUE(reg.Open(HKEY_CURRENT_USER, u"Software\\Quintaro\\Pelorn\\8", 1, KEY_ALL_ACCESS));
    ASSERT_TRUE(reg.SetValue(u"Marker", u"mine"));
    EXPECT_EQ(ReadTextFile(RegistryFolder() + "/user.reg"), PlantedHive(TestRoot() + "/theirs"));
    EXPECT_NE(ReadTextFile(PrivateFolder() + "/Quintaro/user.reg").find("\"Marker\"=\"mine\""),
              std::string::npos);

    const auto said = messages.About(RegistryFolder());
    ASSERT_EQ(said.size(), 1u) << "said once, however often the folder is asked for";
    EXPECT_NE(said[0].find(c.opened + " is writable by other users (mode 0777); run: chmod go-w '" + c.opened + "'"),
              std::string::npos)
        << said[0];
    EXPECT_NE(said[0].find("settings are kept in " + PrivateFolder() + "/Quintaro."), std::string::npos) << said[0];
    // The key made in the stand-in protects only what is saved meanwhile: the user is told.
    EXPECT_NE(said[0].find("use a stand-in key kept there, which may not outlive a restart"), std::string::npos)
        << said[0];
    chmod(c.opened.c_str(), 0700);
  }
}

// Tried by a user whom ownership binds (tests run as root): the whole tree is theirs but the
// registry folder, which holds root's files.
TEST(SettingsFolderSafety, ARegistryFolderOfAnotherUserIsNotUsed) {
  const unsigned user = pelorn::test::UnprivilegedUser();
  if (user == geteuid()) GTEST_SKIP() << "needs root to give the registry folder to another user";
  if (const std::string why = pelorn::test::TestTreeOutOfReach(user); !why.empty()) GTEST_SKIP() << why;
  const std::string tmp = TestRoot() + "/tmp";
  fs::create_directories(tmp);
  PlantRegistryFiles();
  pelorn::test::GiveTestTreeTo(user);
  for (const std::string& path : {RegistryFolder(), RegistryFolder() + "/user.reg", RegistryFolder() + "/pelorn-user.key"})
    ASSERT_EQ(lchown(path.c_str(), geteuid(), getegid()), 0);
  ASSERT_EQ(chmod((RegistryFolder() + "/pelorn-user.key").c_str(), 0644), 0);
  const auto child = pelorn::test::RunAs(user, [&] {
    setenv("TMPDIR", tmp.c_str(), 1);
    std::u16string sessions;
    AfxGetSessionPath(sessions, u"Pelorn");
    std::string key;
    pelorn::GetProtectionKeyText(key);
    std::printf("%s\n%s\n%s\n", ToUtf8(pelorn::UserHivePath()).c_str(), ToUtf8(sessions).c_str(),
                key + "\n" == kPlantedKey ? "planted key" : "own key");
    return 0;
  });
  pelorn::test::GiveTestTreeTo(geteuid());
  const std::string fallback = tmp + "/pelorn-" + std::to_string(user) + "/Quintaro";
  EXPECT_EQ(child.out, fallback + "/user.reg\n" + Home() + "/.config/Pelorn/Sessions\nown key\n") << child.err;
  EXPECT_NE(child.err.find(RegistryFolder() + " belongs to user root, not to "), std::string::npos) << child.err;
}

// A state folder everyone may write (as a shared one would be), with a log folder and log file
// someone else made in it: the user's lines go to the private stand-in, not into their file.
TEST(SettingsFolderSafety, ALogFolderOthersCouldChangeIsNotUsed) {
  struct Case {
    const char* name;
    mode_t stateMode;
    bool logFolderOfAnotherUser;  // needs root
  };
  const Case cases[] = {
      {"a state folder everyone may write", 0777, false},
      {"a shared sticky state folder, a log folder of another user", 01777, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.logFolderOfAnotherUser && geteuid() != 0) continue;  // only root can make files of another user
    pelorn::test::ResetPrivateEnvironment();
    pelorn::ForgetSettingsFolderVerdictsForTesting();
    fs::create_directories(TestRoot() + "/tmp");
    setenv("TMPDIR", (TestRoot() + "/tmp").c_str(), 1);
    const std::string state = TestRoot() + "/shared-state";
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    const std::string planted = state + "/Pelorn/Pelorn.log";
    WriteTextFile(planted, "");
    ASSERT_EQ(chmod(planted.c_str(), 0666), 0);
    ASSERT_EQ(chmod((state + "/Pelorn").c_str(), 0777), 0);
    ASSERT_EQ(chmod(state.c_str(), c.stateMode), 0);
    if (c.logFolderOfAnotherUser) {
      ASSERT_EQ(lchown((state + "/Pelorn").c_str(), 12345, 12345), 0);
      ASSERT_EQ(lchown(planted.c_str(), 12345, 12345), 0);
    }
    Messages messages;

    __WriteInfoAppLog(1, u"Connected to %s", std::u16string(u"secret-host"));
    EXPECT_EQ(ReadTextFile(planted), "");
    EXPECT_EQ(ToUtf8(pelorn::AppLogFilePath()), PrivateFolder() + "/state/Pelorn/Pelorn.log");
    const std::string log = ReadTextFile(PrivateFolder() + "/state/Pelorn/Pelorn.log");
    EXPECT_NE(log.find("Connected to secret-host"), std::string::npos) << log;
    // The refusal itself is in the user's own log.
    EXPECT_NE(log.find("does not use the settings folder " + state + "/Pelorn"), std::string::npos) << log;
    EXPECT_EQ(messages.About(state + "/Pelorn").size(), 1u);
  }
}

// Folders writable by a group: fine when the group is the user's own private group (the usual
// setup with a umask of 002), refused when other users may be in it.
TEST(SettingsFolderSafety, GroupWritableFoldersAreUsedOnlyForTheUsersPrivateGroup) {
  // The user's own group counts as private when it bears the user's name and lists nobody else.
  const passwd* me = getpwuid(geteuid());
  const group* own = getgrgid(getegid());
  const bool ownGroupIsPrivate = me && own && std::string(own->gr_name) == me->pw_name &&
                                 (own->gr_mem[0] == nullptr ||
                                  (std::string(own->gr_mem[0]) == me->pw_name && own->gr_mem[1] == nullptr));
  struct Case {
    const char* name;
    gid_t group;
    bool used;
  };
  const Case cases[] = {
      {"the user's own private group", getegid(), true},
      {"a group other users share", 65534, false},  // nogroup: every daemon without a group of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.used && !ownGroupIsPrivate) continue;  // this account has no private group
    if (c.group != getegid() && geteuid() != 0) continue;  // only root can give folders to other groups
    pelorn::test::ResetPrivateEnvironment();
    pelorn::ForgetSettingsFolderVerdictsForTesting();
    fs::create_directories(TestRoot() + "/tmp");
    setenv("TMPDIR", (TestRoot() + "/tmp").c_str(), 1);
    fs::create_directories(RegistryFolder());
    fs::create_directories(Home() + "/.local/state/Pelorn");
    for (const std::string& folder : {Home(), Home() + "/.config", RegistryFolder(), Home() + "/.local",
                                      Home() + "/.local/state", Home() + "/.local/state/Pelorn"}) {
      ASSERT_EQ(lchown(folder.c_str(), geteuid(), c.group), 0) << folder;
      ASSERT_EQ(chmod(folder.c_str(), 0775), 0) << folder;
    }
    Messages messages;

    const std::string hive = ToUtf8(pelorn::UserHivePath());
    const std::string log = ToUtf8(pelorn::AppLogFilePath());
    if (c.used) {
      EXPECT_EQ(hive, RegistryFolder() + "/user.reg");
      EXPECT_EQ(log, Home() + "/.local/state/Pelorn/Pelorn.log");
      EXPECT_EQ(messages.texts, std::vector<std::string>{});
    } else {
      EXPECT_EQ(hive, PrivateFolder() + "/Quintaro/user.reg");
      EXPECT_EQ(log, PrivateFolder() + "/state/Pelorn/Pelorn.log");
      ASSERT_EQ(messages.About(RegistryFolder()).size(), 1u);
      EXPECT_NE(messages.About(RegistryFolder())[0].find(" is writable by other users (mode 0775)"), std::string::npos)
          << messages.About(RegistryFolder())[0];
    }
    for (const std::string& folder : {Home(), Home() + "/.config"}) chmod(folder.c_str(), 0700);
  }
}

// Two threads judging a refused folder at once: both get the stand-in of the one that was
// answered first, so settings do not end up split between two stand-ins.
TEST(SettingsFolderSafety, ThreadsJudgingAFolderAtOnceGetOneStandIn) {
  pelorn::test::ResetPrivateEnvironment();
  pelorn::ForgetSettingsFolderVerdictsForTesting();
  const std::string open = TestRoot() + "/open-to-all";
  fs::create_directories(open + "/settings");
  ASSERT_EQ(chmod(open.c_str(), 0777), 0);
  const std::u16string folder = pelorn::FromUtf8(open + "/settings");
  Messages messages;

  std::promise<void> slowIsMaking, quickIsDone;
  std::future<std::u16string> slow = std::async(std::launch::async, [&] {
    return pelorn::SafeSettingsFolderOr(folder, [&] {
      slowIsMaking.set_value();
      quickIsDone.get_future().wait();  // the other thread's answer is kept meanwhile
      return std::u16string(u"/stand-in/of-the-slow-thread");
    });
  });
  slowIsMaking.get_future().wait();
  const std::u16string quick =
      pelorn::SafeSettingsFolderOr(folder, [] { return std::u16string(u"/stand-in/of-the-quick-thread"); });
  quickIsDone.set_value();

  EXPECT_EQ(ToUtf8(quick), "/stand-in/of-the-quick-thread");
  EXPECT_EQ(ToUtf8(slow.get()), "/stand-in/of-the-quick-thread");
  EXPECT_EQ(messages.About(open + "/settings").size(), 1u);
  pelorn::ForgetSettingsFolderVerdictsForTesting();
}
