#pragma once
// HostWorker: where a pane host does its file work, so that the window's thread never waits
// on a disk or a server. Work runs in the order it was queued, one piece at a time, on one
// thread of the worker's own; what it found comes back to the user-interface thread (the
// thread that made the worker) as queued calls, in the order they were posted. Everything the
// work touches (a backend, its SSH session) is used from the worker's thread only, one call
// at a time, which is what libssh asks of a session.
//
// Inline mode runs each piece at once on the caller's thread, and its posted results at once
// too: for a program that shows one state and ends without running an event loop (pictures,
// benchmarks of the listing) and for tests of what the pane itself sends.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

namespace pelorn::host {

class HostWorker {
 public:
  using Task = std::function<void()>;
  enum class Mode { Thread, Inline };

  explicit HostWorker(Mode mode);
  // Quit, and drops every result not yet delivered.
  ~HostWorker();
  HostWorker(const HostWorker&) = delete;
  HostWorker& operator=(const HostWorker&) = delete;

  // Queues `work` for the worker's thread.
  void Run(Task work);
  // From work: queues `done` for the user-interface thread.
  void Post(Task done);
  // True while work is queued or running, or a posted result has not run yet.
  bool Busy() const { return m_pending.load() > 0; }
  // Drops the queued pieces and waits for the one that runs (whose caller has asked it to
  // stop first); nothing runs on the worker's thread afterwards.
  void Quit() { Quit(std::chrono::milliseconds(0), {}); }
  // The same, calling `hurry` (from this thread) when the piece that runs has not ended
  // within `patience`: it is to make that piece end at once (a cut connection).
  void Quit(std::chrono::milliseconds patience, const std::function<void()>& hurry);
  Mode GetMode() const { return m_mode; }

 private:
  void Loop();
  // Counts `task` as pending; in Inline mode runs it at once (and true).
  bool RanInline(const Task& task);

  Mode m_mode;
  std::atomic<int> m_pending{0};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_ended;  // a piece of work has ended
  std::deque<Task> m_queue;
  bool m_quitting = false;
  bool m_running = false;  // a piece of work runs
  std::unique_ptr<QObject> m_receiver;  // lives on the user-interface thread; posted calls go to it
  std::thread m_thread;
};

}  // namespace pelorn::host
