#include "SftpFileHost.h"

#include <pelorn/platform/Text.h>

namespace pelorn::host {

SftpFileHost::SftpFileHost(CFileManagerWrapper& pane, std::unique_ptr<SftpBackend> backend, std::u16string start,
                           long keepAliveSeconds)
    : PaneHostBase(pane, std::move(backend), "", std::move(start)),
      m_connection(static_cast<SftpBackend&>(Backend()).Connection()),
      m_watchdog(std::make_unique<QTimer>()),
      m_keepAlive(std::chrono::seconds(keepAliveSeconds > 0 ? keepAliveSeconds : 0)),
      m_lastUse(std::chrono::steady_clock::now()) {
  QObject::connect(m_watchdog.get(), &QTimer::timeout, [this] {
    m_connection.CutIfStalled();
    KeepAlive();
  });
  m_watchdog->start(200);
}

SftpFileHost::~SftpFileHost() {
  m_watchdog.reset();
  // A copy that runs ends as a stop ends it, removing its part file on the server; only when
  // the server does not let it end soon is the connection cut, since without a watchdog a
  // stalled server would hold the worker for good.
  EndRequests(std::chrono::seconds(2), [this] { m_connection.Cut(); });
}

void SftpFileHost::KeepAlive() {
  const auto now = std::chrono::steady_clock::now();
  if (Busy()) {
    m_lastUse = now;  // a request talks to the server itself
    return;
  }
  if (m_keepAlive.count() == 0 || now - m_lastUse < m_keepAlive || m_connection.Lost()) return;
  m_lastUse = now;
  RunOnWorker([this] { m_connection.SendKeepAlive(); });
}

std::unique_ptr<SftpFileHost> SftpFileHost::Connect(CFileManagerWrapper& pane, const SftpTarget& target,
                                                    const SftpOptions& options, const SftpPrompts& prompts,
                                                    std::string& error) {
  std::unique_ptr<SftpConnection> connection = SftpConnection::Open(target, options, prompts, error);
  if (!connection) return nullptr;
  const std::string folder = connection->StartFolder();
  return Serve(pane, std::move(connection), folder, options);
}

std::unique_ptr<SftpFileHost> SftpFileHost::Serve(CFileManagerWrapper& pane, std::unique_ptr<SftpConnection> connection,
                                                  const std::string& startFolder, const SftpOptions& options) {
  // The pane shows the folder by its name; one whose name is not UTF-8 could not be named
  // back to the server, so the listing starts at "/" instead.
  std::u16string start = FromUtf8(startFolder);
  if (ToUtf8(start) != startFolder) start = u"/";
  std::unique_ptr<SftpFileHost> host(new SftpFileHost(pane, std::make_unique<SftpBackend>(std::move(connection)),
                                                      std::move(start), options.keepAliveSeconds));
  host->ListFolder();
  return host;
}

}  // namespace pelorn::host
