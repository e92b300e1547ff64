#pragma once
// SftpConnectAbort: ends a connection attempt that runs on another thread (the window closed,
// or the person stopped it). Once aborted, the attempt's socket is shut down, so a wait on the
// server ends at once, and every later step of the attempt fails.
#include <mutex>

namespace pelorn::host {

class SftpConnectAbort {
 public:
  SftpConnectAbort() = default;
  ~SftpConnectAbort();
  SftpConnectAbort(const SftpConnectAbort&) = delete;
  SftpConnectAbort& operator=(const SftpConnectAbort&) = delete;

  // From any thread.
  void Abort();
  bool Aborted() const;
  // From the attempt: the socket a later abort shuts down (a number of its own is kept);
  // false when the attempt is already aborted.
  bool Watch(int socket);
  // From the attempt, once it has ended: a later abort leaves the socket alone (a connection
  // made lives on without the attempt).
  void Forget();

 private:
  mutable std::mutex m_mutex;
  bool m_aborted = false;
  int m_socket = -1;
};

}  // namespace pelorn::host
