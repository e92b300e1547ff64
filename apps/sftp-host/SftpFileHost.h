#pragma once
// SftpFileHost: the two host windows of a file manager pane on an SFTP server (PaneHostBase
// over SftpBackend). It starts in the login's own folder and goes where the user opens
// folders (up to the server's "/"); every request acts in the folder shown. The window opens
// the connection with SftpConnector, off its own thread, and serves it with Serve; from then
// on the session is used by the host's worker thread alone, so the window stays usable during
// every transfer. While no request runs, the host sends the server a keep-alive packet every
// SftpOptions::keepAliveSeconds, so an idle connection through a NAT is not forgotten. A call
// that waits longer than the inactivity limit (SftpOptions) without a byte from the server
// ends the connection: the request fails with "HOST stopped answering (no data for N s)", and
// so does every later one.
#include <chrono>
#include <memory>

#include <QTimer>
#include <string>

#include "PaneHostBase.h"
#include "SftpBackend.h"

namespace pelorn::host {

class SftpFileHost : public PaneHostBase {
 public:
  // Connects on the caller's thread (SftpConnection::Open), then as Serve; null, with `error`
  // in words, when the connection fails.
  static std::unique_ptr<SftpFileHost> Connect(CFileManagerWrapper& pane, const SftpTarget& target,
                                               const SftpOptions& options, const SftpPrompts& prompts,
                                               std::string& error);
  // Serves `pane` from an open connection, starting in `startFolder` (the login's, as the
  // server named it), and lists it. `options`: the keep-alive interval.
  static std::unique_ptr<SftpFileHost> Serve(CFileManagerWrapper& pane, std::unique_ptr<SftpConnection> connection,
                                             const std::string& startFolder, const SftpOptions& options);

  ~SftpFileHost() override;

  // "user@host:port".
  const std::string& Describe() const { return m_connection.Describe(); }
  // True once the connection is gone: the server stopped answering, or closed it.
  bool ConnectionLost() const { return m_connection.Lost(); }

 protected:
  bool Connected() const override { return !m_connection.Lost(); }

 private:
  SftpFileHost(CFileManagerWrapper& pane, std::unique_ptr<SftpBackend> backend, std::u16string start,
               long keepAliveSeconds);
  // From the watchdog: a keep-alive once the host has been idle for the interval.
  void KeepAlive();

  SftpConnection& m_connection;
  // Looks, on the user-interface thread, for a call that waits on a server that stopped answering.
  std::unique_ptr<QTimer> m_watchdog;
  std::chrono::steady_clock::duration m_keepAlive;
  std::chrono::steady_clock::time_point m_lastUse;  // of the connection, by a request or a keep-alive
};

}  // namespace pelorn::host
