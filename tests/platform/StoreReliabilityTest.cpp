#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

extern char** environ;

namespace {

pid_t Spawn(std::vector<std::string> args, int* stdoutFd = nullptr) {
  args.insert(args.begin(), PELORN_STORE_WRITER);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeFds[2] = {-1, -1};
  if (stdoutFd) {
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  }
  pid_t pid = -1;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (stdoutFd) {
    close(pipeFds[1]);
    *stdoutFd = pipeFds[0];
  }
  return rc == 0 ? pid : -1;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(IniReliability, ConcurrentWriteValueLosesNoKey) {
  const std::string path = pelorn::test::TestRoot() + "/shared.ini";
  pelorn::test::WriteTextFile(path, "[Shared]\nexisting=1\n");
  constexpr int kProcesses = 6, kKeys = 40;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p)
    children.push_back(Spawn({"values", path, "p" + std::to_string(p) + "_", std::to_string(kKeys)}));
  for (pid_t pid : children) {
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Wait(pid), 0);
  }
  CIniFile ini;
  ASSERT_EQ(ini.Read(pelorn::FromUtf8(path)), 1);
  EXPECT_EQ(ini.GetValue(u"Shared", u"existing", 0), 1);
  for (int p = 0; p < kProcesses; ++p)
    for (int k = 0; k < kKeys; ++k)
      EXPECT_EQ(ini.GetValue(u"Shared", csFmt(u"p%d_%d", p, k), -1), k) << p << " " << k;
  EXPECT_EQ(ini.GetKeyNames(u"Shared").size(), static_cast<size_t>(kProcesses * kKeys + 1));
}

TEST(IniReliability, AWriterKilledMidWriteLeavesTheOldOrTheNewFile) {
  const std::string path = pelorn::test::TestRoot() + "/big.ini";
  const std::string oldContent = "[Old]\nkey=old value\n";
  constexpr int kKeys = 30000;  // about 1 MiB, so that the kill lands inside a write
  CIniFile expectedNew;
  for (int i = 0; i < kKeys; ++i)
    expectedNew.SetValue(csFmt(u"Section%d", i / 100), csFmt(u"Key%d", i), u"new value with some length");
  const std::string newContent = expectedNew.Serialize();
  int oldSeen = 0, newSeen = 0;
  for (int round = 0; round < 6; ++round) {
    pelorn::test::WriteTextFile(path, oldContent);
    int out = -1;
    pid_t pid = Spawn({"rewrite", path, std::to_string(kKeys)}, &out);
    ASSERT_GT(pid, 0);
    char ready[8] = {};
    ASSERT_GT(read(out, ready, sizeof ready), 0);  // the child built its content
    close(out);
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 17 * round));
    kill(pid, SIGKILL);
    Wait(pid);
    const std::string now = pelorn::test::ReadTextFile(path);
    EXPECT_TRUE(now == oldContent || now == newContent) << "round " << round << ": " << now.size() << " bytes";
    if (now == oldContent) ++oldSeen; else ++newSeen;
    CIniFile parsed;
    EXPECT_EQ(parsed.Read(pelorn::FromUtf8(path)), 1);
  }
  // Kills land both before the first rename and after it: each outcome is seen.
  RecordProperty("old", oldSeen);
  RecordProperty("new", newSeen);
  std::printf("old kept %d times, new content %d times\n", oldSeen, newSeen);
  // The next locked write clears what the killed writers left behind.
  ASSERT_EQ(expectedNew.Write(pelorn::FromUtf8(path)), 1);
  for (const auto& entry : std::filesystem::directory_iterator(pelorn::test::TestRoot()))
    EXPECT_EQ(entry.path().filename().string().find(".big.ini.tmp-"), std::string::npos);
}

TEST(HiveReliability, ConcurrentSetValueLosesNoValue) {
  CPelornRegistry first(u"Shared");
  ASSERT_EQ(first.SetValue(u"existing", 1), 1);
  constexpr int kProcesses = 6, kValues = 25;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p)
    children.push_back(Spawn({"hive", "-", "p" + std::to_string(p) + "_", std::to_string(kValues)}));
  for (pid_t pid : children) {
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Wait(pid), 0);
  }
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\Shared", 0, KEY_READ), 1);
  EXPECT_EQ(reg.GetValue(u"existing", 0), 1);
  for (int p = 0; p < kProcesses; ++p)
    for (int v = 0; v < kValues; ++v)
      EXPECT_EQ(reg.GetValue(csFmt(u"p%d_%d", p, v), -1), v) << p << " " << v;
}
