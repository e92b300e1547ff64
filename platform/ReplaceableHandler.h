#pragma once
// A process-wide replaceable callback (internal): the log sink, the message-box handler and
// the launch handler. Replacing and reading are safe from any thread; the callback itself
// is called outside the lock, so it may call back into the library.
#include <mutex>
#include <utility>

namespace pelorn {

template <class Fn>
class ReplaceableHandler {
 public:
  Fn Get() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fn;
  }
  // Installs `fn` and returns the one it replaces.
  Fn Replace(Fn fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::swap(m_fn, fn);
    return fn;
  }

 private:
  std::mutex m_mutex;
  Fn m_fn;
};

}  // namespace pelorn
