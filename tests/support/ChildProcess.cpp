#include "ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace pelorn::test {

std::optional<int> ExitStatusWithin(const std::function<int()>& body, int seconds) {
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    // The child never returns into the test program: an exception would have it run the
    // tests that follow (and remove the private folder at its end) beside the parent.
    int status = 127;
    try {
      status = body();
    } catch (...) {
    }
    _exit(status);
  }
  int status = 0;
  for (int tick = 0; tick < seconds * 10; ++tick) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::optional<int>(-1);
    usleep(100 * 1000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return std::nullopt;
}

bool BecomeUser(unsigned uid) {
  return setgroups(0, nullptr) == 0 && setgid(static_cast<gid_t>(uid)) == 0 && setuid(static_cast<uid_t>(uid)) == 0;
}

RacingChild::RacingChild(unsigned uid, const std::function<void()>& loop) {
  std::fflush(nullptr);  // nothing buffered before the fork is written twice
  m_pid = fork();
  if (m_pid != 0) return;
  if (uid != geteuid() && !BecomeUser(uid)) _exit(126);
  try {
    loop();
  } catch (...) {
  }
  _exit(0);
}

RacingChild::~RacingChild() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGKILL);
  int status = 0;
  waitpid(m_pid, &status, 0);
}

}  // namespace pelorn::test
