/*
 * Runs file work on one thread of its own and hands results back through Qt's event loop. Run puts
 * a piece in a queue guarded by m_mutex, Loop takes it out and calls it, and the piece uses Post
 * to queue a call to m_receiver. Quit has to end before the receiver goes, since a running piece
 * may still post to it.
 */
#include "HostWorker.h"

#include <QMetaObject>
#include <QObject>

namespace pelorn::host {

HostWorker::HostWorker(Mode mode) : m_mode(mode), m_receiver(std::make_unique<QObject>()) {
  if (m_mode == Mode::Thread) m_thread = std::thread([this] { Loop(); });
}

HostWorker::~HostWorker() {
  Quit();
  m_receiver.reset();  // the calls still queued for it are dropped with it
}

void HostWorker::Quit(std::chrono::milliseconds patience, const std::function<void()>& hurry) {
  bool late = false;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_quitting = true;
    m_queue.clear();
    m_wake.notify_all();
    if (hurry) late = !m_ended.wait_for(lock, patience, [this] { return !m_running; });
  }
  if (late) hurry();
  if (m_thread.joinable()) m_thread.join();
}

bool HostWorker::RanInline(const Task& task) {
  ++m_pending;
  if (m_mode != Mode::Inline) return false;
  task();
  --m_pending;
  return true;
}

void HostWorker::Run(Task work) {
  if (RanInline(work)) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(work));
  }
  m_wake.notify_one();
}

void HostWorker::Post(Task done) {
  if (RanInline(done)) return;
  QMetaObject::invokeMethod(
      m_receiver.get(),
      [this, done = std::move(done)] {
        done();
        --m_pending;
      },
      Qt::QueuedConnection);
}

void HostWorker::Loop() {
  for (;;) {
    Task work;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_wake.wait(lock, [this] { return m_quitting || !m_queue.empty(); });
      if (m_quitting) return;
      work = std::move(m_queue.front());
      m_queue.pop_front();
      // Set under the same lock that takes the piece out, so Quit cannot find m_running false
      // while a taken piece is about to start.
      m_running = true;
    }
    work();
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_running = false;
    }
    m_ended.notify_all();
    --m_pending;
  }
}

}  // namespace pelorn::host
