// A server that lists names which are not entries of the folder ("../x", "a/b", ".."):
// deleting a folder with all it holds walks the server's own listing, and must not follow
// such a name out of the folder. A local tree stands in for the server, its listing doctored.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/FileManagerWrapper.h>

#include "LocalBackend.h"
#include "PaneHostBase.h"
#include "support/ui/PaneHostWait.h"

namespace {
namespace fs = std::filesystem;
using pelorn::host::BackendEntry;

// The local files, with `extra` names added to the listing of every folder named "doomed".
class HostileBackend : public pelorn::host::LocalBackend {
 public:
  HostileBackend(const std::string& root, std::vector<std::string> extra) : LocalBackend(root), m_extra(std::move(extra)) {}
  bool List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) override {
    if (!LocalBackend::List(folder, entries, why)) return false;
    if (fs::path(folder).filename() == "doomed")
      for (const std::string& name : m_extra) entries.push_back({name, entries.front().attrs});
    return true;
  }

 private:
  std::vector<std::string> m_extra;
};

// The local files in name order, with ".." added as a folder to the listing of exactly
// `doomed`: a walk that took it would empty the folder above, beginning with "a-victim.txt".
class UpEntryBackend : public pelorn::host::LocalBackend {
 public:
  UpEntryBackend(const std::string& root, std::string doomed) : LocalBackend(root), m_doomed(std::move(doomed)) {}
  bool List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) override {
    if (!LocalBackend::List(folder, entries, why)) return false;
    if (folder == m_doomed) {
      sfx_attrs up{};
      up.permissions = S_IFDIR | 0755;
      entries.push_back({"..", up});
    }
    std::sort(entries.begin(), entries.end(), [](const BackendEntry& a, const BackendEntry& b) { return a.name < b.name; });
    return true;
  }

 private:
  std::string m_doomed;
};

// The served tree: doomed/ (own.txt, inner/), a-victim.txt, keep/inner.txt; the pane on it
// through the backend a test gives, and the delete of the folder "doomed" as the pane sends it.
class HostileListing : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_root / "doomed" / "inner");
    fs::create_directories(m_root / "keep");
    std::ofstream(m_root / "doomed" / "own.txt") << "own";
    std::ofstream(m_root / "a-victim.txt") << "victim";
    std::ofstream(m_root / "keep" / "inner.txt") << "inner";
    ASSERT_TRUE(m_pane.Create(nullptr, 1));
  }

  // The failures the host reports for the delete.
  std::vector<std::string> DeleteDoomed(std::unique_ptr<pelorn::host::FileBackend> backend) {
    pelorn::host::PaneHostBase host(m_pane, std::move(backend), m_root.string());
    host.ListFolder();
    EXPECT_TRUE(pelorn::test::WaitUntilIdle(host));
    EXPECT_TRUE(host.Failures().empty());
    ::SendCopyDataText(host.CoreFrame(), nullptr, pelorn::kRequestDelete, u"*doomed");
    EXPECT_TRUE(pelorn::test::WaitUntilIdle(host));
    return host.Failures();
  }

  void ExpectAllAboveKept() {
    EXPECT_TRUE(fs::exists(m_root / "a-victim.txt"));
    EXPECT_TRUE(fs::exists(m_root / "keep" / "inner.txt"));
  }

  QTemporaryDir m_dir;
  const fs::path m_root = fs::path(m_dir.path().toStdString()) / "served";
  CFileManagerWrapper m_pane;
};

TEST_F(HostileListing, DeletingAFolderNeverRemovesWhatANameOfItsListingPointsOutTo) {
  const std::vector<std::string> failures =
      DeleteDoomed(std::make_unique<HostileBackend>(m_root.string(), std::vector<std::string>{"../a-victim.txt", "../keep/inner.txt", ".."}));
  ExpectAllAboveKept();
  EXPECT_TRUE(fs::exists(m_root / "doomed" / "own.txt"));  // nothing of such a listing is removed
  EXPECT_TRUE(fs::exists(m_root / "keep"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("doomed"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("not a single name"), std::string::npos) << failures[0];
}

TEST_F(HostileListing, AnUpEntryAloneInAListingNeverTakesTheDeleteOutOfItsFolder) {
  const std::vector<std::string> failures = DeleteDoomed(std::make_unique<UpEntryBackend>(m_root.string(), (m_root / "doomed").string()));
  ExpectAllAboveKept();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("doomed"), std::string::npos) << failures[0];
}

}  // namespace
