#include <pelorn/file_manager/FileManagerWrapper.h>

#include "LocalFileHost.h"
#include "PaneHost.h"

namespace pelorn::demo {

PaneHost::~PaneHost() = default;

namespace {

class LocalPaneHost final : public PaneHost {
 public:
  LocalPaneHost(CFileManagerWrapper& pane, std::string folder, std::string downloadFolder)
      : m_host(pane, std::move(folder)) {
    m_host.SetDownloadFolder(std::move(downloadFolder));
  }
  void Refresh() override { m_host.ListFolder(); }
  std::string Describe() const override { return m_host.CurrentFolderPath(); }
  void SetFailureListener(FailureListener listener) override { m_host.SetFailureListener(std::move(listener)); }
  void SetDownloadedListener(DownloadedListener listener) override { m_host.SetDownloadedListener(std::move(listener)); }
  void MakeFolder(MadeFolder made) override { m_host.MakeFolder(std::move(made)); }
  bool Busy() const override { return m_host.Busy(); }
  bool Transferring() const override { return m_host.Transferring(); }
  void Stop() override { m_host.Stop(); }
  bool SetDownloadFolder(const std::string& folder) override {
    m_host.SetDownloadFolder(folder);
    return true;
  }

 private:
  pelorn::host::LocalFileHost m_host;
};

}  // namespace

std::unique_ptr<PaneHost> MakeLocalPaneHost(CFileManagerWrapper& pane, std::string folder,
                                            std::string downloadFolder) {
  return std::make_unique<LocalPaneHost>(pane, std::move(folder), std::move(downloadFolder));
}

}  // namespace pelorn::demo
