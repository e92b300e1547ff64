// A pane host while a copy runs: what arrives between two blocks (a stop, another request)
// and what the copy leaves behind. A local host stands in for every host, the rule being
// the hosts' common one.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/Text.h>

#include "LocalFileHost.h"
#include "support/ui/UiDriver.h"

namespace {
namespace fs = std::filesystem;

// A local host that runs `between` after each block, as a host that lets events through.
class SteppedHost : public pelorn::host::LocalFileHost {
 public:
  using LocalFileHost::LocalFileHost;
  std::function<void()> between;
  int blocks = 0;

 protected:
  void BetweenBlocks() override {
    ++blocks;
    if (between) between();
  }
};

class PaneHostTransfer : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::path(m_dir.path().toStdString()) / "served";
    m_local = fs::path(m_dir.path().toStdString()) / "local";
    fs::create_directories(m_root);
    fs::create_directories(m_local);
    std::ofstream(m_root / "kept.txt") << "kept";
    std::ofstream(m_local / "one.bin") << std::string(100, '1');
    std::ofstream(m_local / "two.bin") << std::string(100, '2');
    ASSERT_TRUE(m_pane.Create(nullptr, 1));
    m_host = std::make_unique<SteppedHost>(m_pane, m_root.string());
    m_host->SetCopyBlockSize(10);
    ASSERT_TRUE(m_host->ListFolder());
  }

  void Upload() {
    ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestUpload,
                       pelorn::FromUtf8((m_local / "one.bin").string() + "|" + (m_local / "two.bin").string()));
  }

  QTemporaryDir m_dir;
  fs::path m_root, m_local;
  CFileManagerWrapper m_pane;
  std::unique_ptr<SteppedHost> m_host;
};

TEST_F(PaneHostTransfer, AStopEndsTheCopyRemovesItsFileAndSkipsTheRest) {
  m_host->between = [this] {
    if (m_host->blocks == 3) ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpStop, 0);
    pelorn::test::ProcessEvents();
  };
  Upload();
  EXPECT_EQ(m_host->blocks, 3);
  EXPECT_FALSE(fs::exists(m_root / "one.bin"));
  EXPECT_FALSE(fs::exists(m_root / "two.bin"));
  ASSERT_EQ(m_host->Failures().size(), 1u);
  EXPECT_NE(m_host->Failures()[0].find("stopped"), std::string::npos) << m_host->Failures()[0];
  // A stop with no copy running stops nothing later.
  m_host->between = nullptr;
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpStop, 0);
  pelorn::test::ProcessEvents();
  Upload();
  EXPECT_EQ(fs::file_size(m_root / "one.bin"), 100u);
  EXPECT_EQ(fs::file_size(m_root / "two.bin"), 100u);
}

TEST_F(PaneHostTransfer, RequestsDuringACopyAreRefusedAndTheCopyGoesOn) {
  m_host->between = [this] {
    if (m_host->blocks == 1) {
      ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestRename, u"kept.txt|moved.txt");
      ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestDelete, u"kept.txt*");
    }
  };
  Upload();
  ASSERT_EQ(m_host->Failures().size(), 2u);
  for (const std::string& failure : m_host->Failures()) EXPECT_NE(failure.find("busy"), std::string::npos) << failure;
  EXPECT_TRUE(fs::exists(m_root / "kept.txt"));
  EXPECT_EQ(fs::file_size(m_root / "one.bin"), 100u);
  EXPECT_EQ(fs::file_size(m_root / "two.bin"), 100u);
}

}  // namespace
