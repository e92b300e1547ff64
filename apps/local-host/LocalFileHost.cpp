/*
 * Serves a pane from a local folder by giving PaneHostBase a LocalBackend.
 */
#include "LocalFileHost.h"

#include <memory>

#include "LocalBackend.h"

namespace pelorn::host {

LocalFileHost::LocalFileHost(CFileManagerWrapper& pane, std::string root)
    : PaneHostBase(pane, std::make_unique<LocalBackend>(), std::move(root)) {}

}  // namespace pelorn::host
