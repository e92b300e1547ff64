// A pane host while a copy runs on its worker: the window's messages are taken meanwhile, a
// stop ends the copy and removes what it wrote, and other requests wait their turn. A local
// tree stands in for every host, the rule being the hosts' common one; its copies are held
// at a chosen block, so what arrives "during" a copy is certain to arrive then.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/Text.h>

#include "LocalBackend.h"
#include "PaneHostBase.h"
#include "support/ui/PaneHostWait.h"

namespace {
namespace fs = std::filesystem;
using pelorn::host::FileSink;

// Where the worker waits: at block `holdAt` of the copies (counted over all of them) until
// the test lets it go on.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  int blocks = 0;
  int holdAt = 0;
  bool held = false;
  bool released = false;

  bool Held() {
    std::lock_guard<std::mutex> lock(mutex);
    return held;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      released = true;
    }
    changed.notify_all();
  }
  int Blocks() {
    std::lock_guard<std::mutex> lock(mutex);
    return blocks;
  }
};

class GatedSink : public FileSink {
 public:
  GatedSink(std::unique_ptr<FileSink> inner, Gate& gate) : m_inner(std::move(inner)), m_gate(gate) {}
  bool Write(const char* data, std::size_t size, std::string& why) override {
    {
      std::unique_lock<std::mutex> lock(m_gate.mutex);
      if (++m_gate.blocks == m_gate.holdAt) {
        m_gate.held = true;
        m_gate.changed.wait(lock, [this] { return m_gate.released; });
      }
    }
    return m_inner->Write(data, size, why);
  }
  bool Finish(bool keep, std::string& why) override { return m_inner->Finish(keep, why); }

 private:
  std::unique_ptr<FileSink> m_inner;
  Gate& m_gate;
};

class GatedBackend : public pelorn::host::LocalBackend {
 public:
  GatedBackend(const std::string& root, Gate& gate) : LocalBackend(root), m_gate(gate) {}
  std::unique_ptr<FileSink> CreateServedFile(const std::string& path, std::string& why) override {
    std::unique_ptr<FileSink> sink = LocalBackend::CreateServedFile(path, why);
    return sink ? std::make_unique<GatedSink>(std::move(sink), m_gate) : nullptr;
  }

 private:
  Gate& m_gate;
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
    m_host = std::make_unique<pelorn::host::PaneHostBase>(m_pane, std::make_unique<GatedBackend>(m_root.string(), m_gate), m_root.string());
    m_host->SetCopyBlockSize(10);  // ten blocks a file
    m_host->ListFolder();
    ASSERT_TRUE(pelorn::test::WaitUntilIdle(*m_host));
  }

  void TearDown() override {
    m_gate.Release();
    m_host.reset();
  }

  void Upload() {
    ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestUpload,
                       pelorn::FromUtf8((m_local / "one.bin").string() + "|" + (m_local / "two.bin").string()));
  }
  // Uploads both files and returns once the worker is held at block `block`.
  void UploadHeldAt(int block) {
    m_gate.holdAt = block;
    Upload();
    ASSERT_TRUE(pelorn::test::WaitUntil([this] { return m_gate.Held(); }));
  }
  std::string FailureText() const {
    std::string all;
    for (const std::string& failure : m_host->Failures()) all += failure + "\n";
    return all;
  }

  QTemporaryDir m_dir;
  fs::path m_root, m_local;
  Gate m_gate;
  CFileManagerWrapper m_pane;
  std::unique_ptr<pelorn::host::PaneHostBase> m_host;
};

TEST_F(PaneHostTransfer, TheWindowTakesMessagesWhileACopyRuns) {
  UploadHeldAt(3);
  EXPECT_TRUE(m_host->Transferring());
  // The worker is held inside a block; the host answers the pane meanwhile.
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpCopyPath, GlobalAddAtomW(u"kept.txt"));
  pelorn::test::ProcessEvents();
  EXPECT_EQ(m_host->CopiedPath(), u"/kept.txt");
  m_gate.Release();
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*m_host));
  EXPECT_FALSE(m_host->Transferring());
  EXPECT_TRUE(m_host->Failures().empty()) << FailureText();
  EXPECT_EQ(fs::file_size(m_root / "one.bin"), 100u);
  EXPECT_EQ(fs::file_size(m_root / "two.bin"), 100u);
  EXPECT_GE(m_pane.m_wndList.FindItemCaseSensitive(u"two.bin"), 0);  // listed again
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());
}

TEST_F(PaneHostTransfer, AStopEndsTheCopyRemovesItsFileAndSkipsTheRest) {
  UploadHeldAt(3);
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpStop, 0);
  pelorn::test::ProcessEvents();
  m_gate.Release();
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*m_host));
  EXPECT_EQ(m_gate.Blocks(), 3);  // the block that ran was the last
  EXPECT_FALSE(fs::exists(m_root / "one.bin"));
  EXPECT_FALSE(fs::exists(m_root / "two.bin"));
  ASSERT_EQ(m_host->Failures().size(), 1u) << FailureText();
  EXPECT_NE(m_host->Failures()[0].find("one.bin: stopped"), std::string::npos) << FailureText();
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());
  // A stop with no copy running stops nothing later.
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpStop, 0);
  pelorn::test::ProcessEvents();
  Upload();
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*m_host));
  EXPECT_EQ(fs::file_size(m_root / "one.bin"), 100u);
  EXPECT_EQ(fs::file_size(m_root / "two.bin"), 100u);
}

TEST_F(PaneHostTransfer, RequestsDuringACopyWaitTheirTurnAndTheCopyGoesOn) {
  UploadHeldAt(2);
  // In the order asked: the rename first, then the delete of the renamed file.
  ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestRename, u"kept.txt|moved.txt");
  ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestDelete, u"moved.txt*");
  pelorn::test::ProcessEvents();
  EXPECT_TRUE(fs::exists(m_root / "kept.txt"));  // not before the copy is done
  m_gate.Release();
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*m_host));
  EXPECT_TRUE(m_host->Failures().empty()) << FailureText();
  EXPECT_FALSE(fs::exists(m_root / "kept.txt"));
  EXPECT_FALSE(fs::exists(m_root / "moved.txt"));
  EXPECT_EQ(fs::file_size(m_root / "one.bin"), 100u);
  EXPECT_EQ(fs::file_size(m_root / "two.bin"), 100u);
}

}  // namespace
