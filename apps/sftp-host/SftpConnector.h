#pragma once
// SftpConnector: one attempt to open an SFTP connection (SftpConnection::Open) on a thread of
// its own, so that the window's thread never waits on a server while it connects. Each
// question of the attempt (the host key, a passphrase, a password, the server's own
// questions) is asked on the user-interface thread through the prompts given, while the
// attempt waits for the answer. Destroying the connector ends the attempt promptly: a wait
// on the server ends as its socket is shut down, and a question not yet asked never is.
#include <functional>
#include <memory>
#include <string>

#include "HostWorker.h"
#include "SftpConnection.h"

class QObject;

namespace pelorn::host {

class SftpConnector {
 public:
  // Told once, on the user-interface thread, how the attempt ended: the connection and the
  // folder its login starts in, or null and the reason in words. The connector may be
  // destroyed from it.
  using Done = std::function<void(std::unique_ptr<SftpConnection> connection, const std::string& startFolder,
                                  const std::string& error)>;

  // Starts the attempt (from the user-interface thread).
  SftpConnector(SftpTarget target, SftpOptions options, SftpPrompts prompts, Done done);
  ~SftpConnector();
  SftpConnector(const SftpConnector&) = delete;
  SftpConnector& operator=(const SftpConnector&) = delete;

 private:
  struct Result;
  // The prompts as the attempt's thread calls them: each question handed to the
  // user-interface thread, its answer waited for until the attempt is ended.
  SftpPrompts AskedFromWorker();
  // On the user-interface thread, once the attempt ended.
  void Deliver(std::shared_ptr<Result> result);

  SftpTarget m_target;
  SftpOptions m_options;
  // Shared with the questions on the user-interface thread, which may outlive the connector.
  std::shared_ptr<const SftpPrompts> m_prompts;
  Done m_done;
  std::shared_ptr<SftpConnectAbort> m_abort;
  std::unique_ptr<QObject> m_context;  // what the delivery runs in; dropped with the connector
  // Last, so that it goes first: its thread uses everything above.
  std::unique_ptr<HostWorker> m_worker;
};

}  // namespace pelorn::host
