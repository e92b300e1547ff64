#pragma once
// SftpFileHost: the two host windows of a file manager pane on an SFTP server (PaneHostBase
// over SftpBackend). It starts in the login's own folder and goes where the user opens
// folders (up to the server's "/"); every request acts in the folder shown. Connecting runs
// on the caller's thread (its questions are the user's); from then on the session is used
// by the host's worker thread alone, so the window stays usable during every transfer. A call
// that waits longer than the inactivity limit (SftpOptions) without a byte from the server
// ends the connection: the request fails with "HOST stopped answering (no data for N s)", and
// so does every later one.
#include <memory>

#include <QTimer>
#include <string>

#include "PaneHostBase.h"
#include "SftpBackend.h"

namespace pelorn::host {

class SftpFileHost : public PaneHostBase {
 public:
  // Connects (SftpConnection::Open), serves `pane` from the login's folder and lists it; null,
  // with `error` in words, when the connection fails.
  static std::unique_ptr<SftpFileHost> Connect(CFileManagerWrapper& pane, const SftpTarget& target,
                                               const SftpOptions& options, const SftpPrompts& prompts,
                                               std::string& error);

  ~SftpFileHost() override;

  // "user@host:port".
  const std::string& Describe() const { return m_connection.Describe(); }
  // True once the connection is gone: the server stopped answering, or closed it.
  bool ConnectionLost() const { return m_connection.Lost(); }

 protected:
  bool Connected() const override { return !m_connection.Lost(); }

 private:
  SftpFileHost(CFileManagerWrapper& pane, std::unique_ptr<SftpBackend> backend, std::u16string start);

  SftpConnection& m_connection;
  // Looks, on the user-interface thread, for a call that waits on a server that stopped answering.
  std::unique_ptr<QTimer> m_watchdog;
};

}  // namespace pelorn::host
