#pragma once
// A pane host over one of the hosts of apps/ (a PaneHostBase): the requests that every such
// host takes alike are handed on to it; each kind adds only what is its own.
#include <memory>
#include <string>

#include "PaneHost.h"
#include "PaneHostBase.h"

namespace pelorn::demo {

template <typename Host>
class PaneHostOver : public PaneHost {
 public:
  explicit PaneHostOver(std::unique_ptr<Host> host) : m_host(std::move(host)) {}
  void Refresh() override { m_host->ListFolder(); }
  void SetFailureListener(FailureListener listener) override { m_host->SetFailureListener(std::move(listener)); }
  void SetDownloadedListener(DownloadedListener listener) override { m_host->SetDownloadedListener(std::move(listener)); }
  void MakeFolder(MadeFolder made) override { m_host->MakeFolder(std::move(made)); }
  bool Busy() const override { return m_host->Busy(); }
  bool Transferring() const override { return m_host->Transferring(); }
  void Stop() override { m_host->Stop(); }
  bool SetDownloadFolder(const std::string& folder) override {
    m_host->SetDownloadFolder(folder);
    return true;
  }

 protected:
  Host& Served() const { return *m_host; }

 private:
  std::unique_ptr<Host> m_host;
};

}  // namespace pelorn::demo
