#include "RunPelornctl.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "support/TestEnvironment.h"

namespace pelorn::test {
namespace {

// Runs `body` in a child process with its stdout and stderr caught in files of the test's
// root, as user `uid` (and its group) when it is not -1; `body`'s result is the exit status.
ProgramResult RunChild(const std::function<int()>& body, long uid) {
  static int run = 0;
  const std::string stem = TestRoot() + "/child-" + std::to_string(++run);
  const std::string outFile = stem + ".out", errFile = stem + ".err";
  std::fflush(nullptr);  // nothing buffered before the fork is written twice
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    if (uid >= 0) {
      const auto id = static_cast<uid_t>(uid);
      if (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(id)) != 0 || setuid(id) != 0)
        _exit(126);
    }
    const int status = body();
    std::fflush(nullptr);
    _exit(status);
  }
  ProgramResult result;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  result.out = ReadTextFile(outFile);
  result.err = ReadTextFile(errFile);
  return result;
}

// Runs argv[0] as user `uid` when it is not -1.
ProgramResult Run(std::vector<std::string> argv, long uid = -1) {
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  return RunChild(
      [&] {
        execv(cargv[0], cargv.data());
        return 127;
      },
      uid);
}

}  // namespace

ProgramResult RunPelornctl(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {PELORNCTL_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(std::move(argv));
}

ProgramResult RunPelornctlLine(const std::string& shellArgs) {
  return Run({"/bin/sh", "-c", "exec \"$0\" " + shellArgs, PELORNCTL_PATH});
}

unsigned UnprivilegedUser() { return geteuid() == 0 ? 65534u : static_cast<unsigned>(geteuid()); }

void GiveTestTreeTo(unsigned uid) {
  if (geteuid() != 0 || uid == geteuid()) return;
  const auto id = static_cast<uid_t>(uid);
  lchown(TestRoot().c_str(), id, static_cast<gid_t>(id));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TestRoot()))
    lchown(entry.path().c_str(), id, static_cast<gid_t>(id));
}

ProgramResult RunPelornctlAs(unsigned uid, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {PELORNCTL_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(std::move(argv), uid == geteuid() ? -1 : static_cast<long>(uid));
}

ProgramResult RunAs(unsigned uid, const std::function<int()>& body) {
  return RunChild(body, uid == geteuid() ? -1 : static_cast<long>(uid));
}

}  // namespace pelorn::test
