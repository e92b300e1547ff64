#pragma once
// SftpFileHost: the two host windows of a file manager pane on an SFTP server (PaneHostBase
// over SftpBackend). It starts in the login's own folder and goes where the user opens
// folders (up to the server's "/"); every request acts in the folder shown. Transfers run on
// the user-interface thread in blocking calls, one block at a time; between blocks the pane
// is repainted (user input waits until the transfer ends).
#include <memory>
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

  // "user@host:port".
  const std::string& Describe() const { return m_connection.Describe(); }

 protected:
  void BetweenBlocks() override;

 private:
  SftpFileHost(CFileManagerWrapper& pane, std::unique_ptr<SftpBackend> backend, std::u16string start);

  SftpConnection& m_connection;
};

}  // namespace pelorn::host
