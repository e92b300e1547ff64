#include <pelorn/file_manager/FileManagerWrapper.h>

#include "LocalFileHost.h"
#include "PaneHost.h"
#include "PaneHostOver.h"

namespace pelorn::demo {

// Virtual, so deleting through a PaneHost pointer destroys the real host. Derived hosts need this
// one definition to link.
PaneHost::~PaneHost() = default;

namespace {

class LocalPaneHost final : public PaneHostOver<host::LocalFileHost> {
 public:
  LocalPaneHost(CFileManagerWrapper& pane, std::string folder, std::string downloadFolder)
      : PaneHostOver(std::make_unique<host::LocalFileHost>(pane, std::move(folder))) {
    Served().SetDownloadFolder(std::move(downloadFolder));
  }
  std::string Describe() const override { return Served().CurrentFolderPath(); }
};

}  // namespace

std::unique_ptr<PaneHost> MakeLocalPaneHost(CFileManagerWrapper& pane, std::string folder,
                                            std::string downloadFolder) {
  return std::make_unique<LocalPaneHost>(pane, std::move(folder), std::move(downloadFolder));
}

}  // namespace pelorn::demo
