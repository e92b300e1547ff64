#include "SftpConnectAbort.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pelorn::host {

SftpConnectAbort::~SftpConnectAbort() {
  if (m_socket >= 0) close(m_socket);
}

void SftpConnectAbort::Abort() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_aborted = true;
  if (m_socket >= 0) shutdown(m_socket, SHUT_RDWR);
}

bool SftpConnectAbort::Aborted() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_aborted;
}

bool SftpConnectAbort::Watch(int socket) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_aborted) return false;
  // Our own number: the session may close its own, which may then name another socket.
  if (m_socket < 0 && socket >= 0) m_socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
  return true;
}

void SftpConnectAbort::Forget() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_socket >= 0) close(m_socket);
  m_socket = -1;
}

}  // namespace pelorn::host
