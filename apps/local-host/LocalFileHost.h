#pragma once
// LocalFileHost: the two host windows of a file manager pane, served from a folder on this
// machine instead of an SFTP session (PaneHostBase over LocalBackend). It never leaves its
// root folder: names from the pane are single path components, and links are acted on as
// themselves, never followed.
#include <string>

#include "PaneHostBase.h"

namespace pelorn::host {

class LocalFileHost : public PaneHostBase {
 public:
  // Serves `pane` (already created) from the folder `root`; sets the pane's host windows and
  // tells its list that the host is this machine. `mode`: where the file work runs (HostWorker).
  LocalFileHost(CFileManagerWrapper& pane, std::string root, HostWorker::Mode mode = HostWorker::Mode::Thread);

  // The current folder's path on this machine.
  std::string CurrentFolderPath() const { return TreePath(CurrentFolder()); }
};

}  // namespace pelorn::host
