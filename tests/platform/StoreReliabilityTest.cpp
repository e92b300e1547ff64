/*
 * Tests that the settings files stay whole when several processes write at once or a writer is
 * killed. Spawn starts copies of a helper program, Wait collects their exit codes, and the parent
 * then reads the store to see what they left. The children inherit this process's environment, so
 * they find the same user hive. In the kill test a line on a pipe tells the parent when the child
 * has reached the point to be checked.
 */
#include <gtest/gtest.h>
#include <poll.h>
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

// POSIX leaves this declaration to the program; posix_spawn needs it to pass the environment on.
extern char** environ;

namespace {

// Returns the child's process id, or -1 if it could not be started. With stdoutFd set, the child's
// output goes to a pipe whose read end the caller must close.
pid_t Spawn(std::vector<std::string> args, int* stdoutFd = nullptr) {
  args.insert(args.begin(), PELORN_STORE_WRITER);
  // The pointers refer to the strings in args, so args must not change from here until the spawn;
  // the list must end in a null pointer.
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
    // The parent gives up its copy of the write end, so that reading reports end of file once the
    // child is gone.
    close(pipeFds[1]);
    *stdoutFd = pipeFds[0];
  }
  return rc == 0 ? pid : -1;
}

// Blocks until the child ends and reaps it; a child ended by a signal gives -1.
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
  // All children start before the first is waited for, so their writes can overlap. Each has its
  // own prefix, so a missing key means that one process wrote over another's change.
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
  // 6 times 40 keys plus the existing one make 241, which also rules out stray keys.
  EXPECT_EQ(ini.GetKeyNames(u"Shared").size(), static_cast<size_t>(kProcesses * kKeys + 1));
}

// Reads one line from the child within a few seconds; empty when none came.
std::string ReadLineWithin(int fd, int seconds) {
  // The limit applies to the wait for each byte, not to the line as a whole. End of file ends the
  // line with what has arrived.
  std::string line;
  pollfd p{fd, POLLIN, 0};
  char c;
  while (poll(&p, 1, seconds * 1000) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

TEST(IniReliability, AWriterKilledBeforeOrAfterItsRenameLeavesTheOldOrTheNewFileWhole) {
  const std::string path = pelorn::test::TestRoot() + "/killed.ini";
  const std::string oldContent = "[Old]\nkey=old value\n";
  // Stopped in its first write, the writer has a complete temporary file and the old file is
  // still all there; stopped in its second, the first write's file is all there.
  struct Case {
    // Counted from 1, so 2 lets the first write finish and stops the second.
    int stopInWrite;
    std::string expected;
  } cases[] = {{1, oldContent}, {2, "[Written]\nBy=write 1\n"}};
  for (const Case& c : cases) {
    pelorn::test::WriteTextFile(path, oldContent);
    int out = -1;
    pid_t pid = Spawn({"stop-in-write", path, std::to_string(c.stopInWrite)}, &out);
    ASSERT_GT(pid, 0);
    // The child prints this once its temporary file is complete and then waits, so the checks
    // below meet it at a known point.
    const std::string said = ReadLineWithin(out, 10);
    close(out);
    EXPECT_EQ(said, "stopped") << "the writer never reached its rename";
    EXPECT_EQ(pelorn::test::ReadTextFile(path), c.expected) << "stopped in write " << c.stopInWrite;
    // SIGKILL cannot be caught, so the child gets no chance to tidy up.
    kill(pid, SIGKILL);
    Wait(pid);
    EXPECT_EQ(pelorn::test::ReadTextFile(path), c.expected) << "killed in write " << c.stopInWrite;
    // The killed writer's temporary file is left; the next write in the folder removes it.
    auto temporaryFiles = [&] {
      int n = 0;
      // rfind from position 0 matches only at the start of the name, so this counts temporary
      // files of killed.ini alone.
      for (const auto& entry : std::filesystem::directory_iterator(pelorn::test::TestRoot()))
        n += entry.path().filename().string().rfind(".killed.ini.tmp-", 0) == 0;
      return n;
    };
    EXPECT_EQ(temporaryFiles(), 1);
    COptionFile other;
    other.SetSection(u"S");
    ASSERT_EQ(other.WriteValue(pelorn::FromUtf8(pelorn::test::TestRoot() + "/other.ini"), u"k", 1), 1);
    // An empty folder here also lets the next case expect exactly one file again.
    EXPECT_EQ(temporaryFiles(), 0);
  }
}

// The parent sets one value first, which the children's 6 times 25 additions must not lose. The
// dash fills the place of the path, which the hive mode does not use.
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
  // Opened after the children have ended, so the check rests on what they left in the hive.
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\Shared", 0, KEY_READ), 1);
  EXPECT_EQ(reg.GetValue(u"existing", 0), 1);
  for (int p = 0; p < kProcesses; ++p)
    for (int v = 0; v < kValues; ++v)
      EXPECT_EQ(reg.GetValue(csFmt(u"p%d_%d", p, v), -1), v) << p << " " << v;
}
