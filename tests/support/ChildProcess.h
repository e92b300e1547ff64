#pragma once
// Runs a call that might wait forever (an open of a FIFO, say) in a child process, so that a
// wait fails the test instead of stalling the suite.
#include <functional>
#include <optional>

namespace pelorn::test {
// The exit status `body` returns in a child process (127 when it throws, -1 when it dies of a
// signal), or nullopt when the child has not ended within `seconds` (it is then killed and
// reaped, so no process is left behind).
std::optional<int> ExitStatusWithin(const std::function<int()>& body, int seconds = 5);
}  // namespace pelorn::test

namespace pelorn::test {
// In a child process: becomes `uid` with its group and no supplementary groups; false when a
// step failed (the child should then end).
bool BecomeUser(unsigned uid);

// A second process that races the test: runs `loop` (which never returns) in a child as
// `uid` and its group (nobody is switched to when it is this process's user), until the
// object goes and the child is killed and reaped.
class RacingChild {
 public:
  RacingChild(unsigned uid, const std::function<void()>& loop);
  ~RacingChild();
  RacingChild(const RacingChild&) = delete;
  RacingChild& operator=(const RacingChild&) = delete;
  // False when no child could be started.
  bool Started() const { return m_pid > 0; }

 private:
  int m_pid = -1;
};
}  // namespace pelorn::test
