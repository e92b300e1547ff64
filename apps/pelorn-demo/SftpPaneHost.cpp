// The SFTP side of the pane: the SFTP host (apps/sftp-host) over libssh, connected off the
// window's thread (SftpConnector). The host key question and the passphrase and password
// prompts are the library's prompts, asked on the window's thread, so a test scripts them.
#include <QDir>
#include <QStandardPaths>

#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Wnd.h>

#include "PaneHost.h"
#include "PaneHostOver.h"
#include "SftpConnector.h"
#include "SftpFileHost.h"
#include "SftpPromptDialogs.h"
#include "SftpTarget.h"

namespace pelorn::demo {
namespace {

class SftpPaneHost final : public PaneHostOver<host::SftpFileHost> {
 public:
  using PaneHostOver::PaneHostOver;
  std::string Describe() const override {
    if (Served().ConnectionLost()) return "not connected (" + Served().Describe() + ": the connection is lost)";
    return "sftp://" + Served().Describe() + ToUtf8(Served().CurrentFolder());
  }
  bool ConnectionLost() const override { return Served().ConnectionLost(); }
};

class SftpPaneConnection final : public PaneConnection {
 public:
  SftpPaneConnection(host::SftpTarget target, host::SftpOptions options, host::SftpPrompts prompts,
                     host::SftpConnector::Done done)
      : m_connector(std::move(target), std::move(options), std::move(prompts), std::move(done)) {}

 private:
  host::SftpConnector m_connector;
};

}  // namespace

std::unique_ptr<PaneConnection> ConnectSftpPaneHost(CFileManagerWrapper& pane, const SftpTarget& target,
                                                    long inactivitySeconds, QWidget* owner, PaneConnected done) {
  const host::SftpTarget server{target.user, target.host, target.port, target.identityFile};
  host::SftpOptions options;
  options.inactivitySeconds = inactivitySeconds;
  auto connected = [&pane, options, done = std::move(done)](std::unique_ptr<host::SftpConnection> connection,
                                                           const std::string& startFolder, const std::string& error) {
    if (!connection) {
      done(nullptr, error);
      return;
    }
    std::unique_ptr<host::SftpFileHost> sftp = host::SftpFileHost::Serve(pane, std::move(connection), startFolder, options);
    // Dragged rows land in the user's download folder until another one is chosen.
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QDir().mkpath(downloads)) sftp->SetDownloadFolder(downloads.toStdString());
    done(std::make_unique<SftpPaneHost>(std::move(sftp)), {});
  };
  return std::make_unique<SftpPaneConnection>(server, options, host::SftpPromptDialogs(CWnd::FromWidget(owner, true)),
                                              std::move(connected));
}

}  // namespace pelorn::demo
