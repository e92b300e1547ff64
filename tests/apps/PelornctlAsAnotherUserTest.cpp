// pelornctl run as another user than the test's (root dropping privileges): the copy of the
// program that user runs lies in a folder of its own that only the test's user may change, and
// the copies of test processes that ended without removing theirs (crashed, killed) do not pile
// up: each new copy first removes them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

fs::path TempFolder() { return fs::path(pelorn::test::TestRoot()).parent_path(); }

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// Makes the folder `name` in the temporary folder with one file in it.
fs::path MakeFolder(const std::string& name) {
  const fs::path folder = TempFolder() / name;
  fs::create_directories(folder);
  pelorn::test::WriteTextFile((folder / "pelornctl").string(), "left behind\n");
  return folder;
}

std::vector<fs::path> CopiesOfThisProcess() {
  std::vector<fs::path> found;
  const std::string prefix = "pelorn-programs-" + std::to_string(getpid()) + "-";
  for (const auto& entry : fs::directory_iterator(TempFolder()))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  return found;
}

TEST(PelornctlAsAnotherUser, TheCopyIsInAFolderOnlyThisUserMayChangeAndItRuns) {
  const unsigned user = pelorn::test::UnprivilegedUser();
  if (user == geteuid()) GTEST_SKIP() << "needs root to run pelornctl as another user";
  ASSERT_EQ(pelorn::test::PelornctlOutOfReach(user), "");
  const std::vector<fs::path> copies = CopiesOfThisProcess();
  ASSERT_EQ(copies.size(), 1u);
  struct stat st {};
  ASSERT_EQ(lstat(copies[0].c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_uid, geteuid());
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  const std::string folder = copies[0].string();
  const auto probe = pelorn::test::RunAs(user, [&] {
    std::printf("%d %d\n", access(folder.c_str(), W_OK) == 0,
                access((folder + "/pelornctl").c_str(), W_OK) == 0);
    return 0;
  });
  EXPECT_EQ(probe.out, "0 0\n");
  const auto run = pelorn::test::RunPelornctlAs(user, {"--help"});
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST(PelornctlAsAnotherUser, OnlyCopiesThisUserLeftInEndedProcessesAreRemoved) {
  const unsigned user = pelorn::test::UnprivilegedUser();
  if (user == geteuid()) GTEST_SKIP() << "needs root to give a folder to another user";
  const std::string ended = std::to_string(EndedProcess());
  const fs::path left = MakeFolder("pelorn-programs-" + ended + "-aB3xYz");
  // pid 1 runs as long as the system does; other names are not copies.
  const fs::path live = MakeFolder("pelorn-programs-1-aB3xYz");
  const fs::path other = MakeFolder("pelorn-programs-" + ended + "x-aB3xYz");
  const fs::path notOurs = MakeFolder("pelorn-programs-" + ended + "-cD4wVu");
  ASSERT_EQ(lchown(notOurs.c_str(), user, user), 0);

  pelorn::test::RemoveProgramCopiesOfEndedProcesses();
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::exists(live / "pelornctl"));
  EXPECT_TRUE(fs::exists(other / "pelornctl"));
  EXPECT_TRUE(fs::exists(notOurs / "pelornctl"));
  for (const auto& folder : {live, other, notOurs}) fs::remove_all(folder);
}

}  // namespace
