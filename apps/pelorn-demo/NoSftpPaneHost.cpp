// The SFTP side of the pane in a build without the SFTP host (no libssh): connecting reports that.
#include "PaneHost.h"
#include "SftpTarget.h"

namespace pelorn::demo {

std::unique_ptr<PaneConnection> ConnectSftpPaneHost(CFileManagerWrapper&, const SftpTarget&, long, QWidget*,
                                                    PaneConnected done) {
  done(nullptr, "this build has no SFTP mode");
  return nullptr;
}

}  // namespace pelorn::demo
