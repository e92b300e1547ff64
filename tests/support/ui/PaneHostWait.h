#pragma once
// Waiting, as a person watching the window does, for a pane host whose work runs on its
// worker: events are processed (so results reach the pane) until the host is idle.
#include <QElapsedTimer>
#include <QThread>

#include <pelorn/testing/UiDriver.h>

namespace pelorn::test {

// Processes events until `idle()` holds; false when it did not within `timeoutMs`.
template <class Idle>
bool WaitUntil(Idle idle, int timeoutMs = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!idle()) {
    if (clock.elapsed() > timeoutMs) return false;
    ProcessEvents();
    QThread::msleep(1);
  }
  ProcessEvents();
  return true;
}

// Until every request of `host` (anything with Busy()) is done and shown.
template <class Host>
bool WaitUntilIdle(const Host& host, int timeoutMs = 30000) {
  return WaitUntil([&host] { return !host.Busy(); }, timeoutMs);
}

}  // namespace pelorn::test
