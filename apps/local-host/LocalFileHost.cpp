#include "LocalFileHost.h"

#include <memory>

#include "LocalBackend.h"

namespace pelorn::host {

LocalFileHost::LocalFileHost(CFileManagerWrapper& pane, std::string root, HostWorker::Mode mode)
    : PaneHostBase(pane, std::make_unique<LocalBackend>(root), root, u"/", mode) {
  // The files are on this machine: the pane's questions name no server.
  pane.m_wndList.SetRemoteHost(FALSE);
}

}  // namespace pelorn::host
