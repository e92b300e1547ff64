// A server that lists names which are not entries of the folder ("../x", "a/b"): deleting a
// folder with all it holds walks the server's own listing, and must not follow such a name
// out of the folder. A local tree stands in for the server, its listing doctored.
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

namespace {
namespace fs = std::filesystem;
using pelorn::host::BackendEntry;

// The local files, with `extra` names added to the listing of every folder named "doomed".
class HostileBackend : public pelorn::host::LocalBackend {
 public:
  explicit HostileBackend(std::vector<std::string> extra) : m_extra(std::move(extra)) {}
  bool List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) override {
    if (!LocalBackend::List(folder, entries, why)) return false;
    if (fs::path(folder).filename() == "doomed")
      for (const std::string& name : m_extra) entries.push_back({name, entries.front().attrs});
    return true;
  }

 private:
  std::vector<std::string> m_extra;
};

TEST(HostileListing, DeletingAFolderNeverRemovesWhatANameOfItsListingPointsOutTo) {
  QTemporaryDir dir;
  const fs::path root = fs::path(dir.path().toStdString()) / "served";
  fs::create_directories(root / "doomed");
  fs::create_directories(root / "keep");
  std::ofstream(root / "doomed" / "own.txt") << "own";
  std::ofstream(root / "victim.txt") << "victim";
  std::ofstream(root / "keep" / "inner.txt") << "inner";
  CFileManagerWrapper pane;
  ASSERT_TRUE(pane.Create(nullptr, 1));
  pelorn::host::PaneHostBase host(
      pane, std::make_unique<HostileBackend>(std::vector<std::string>{"../victim.txt", "../keep/inner.txt", ".."}),
      root.string());
  ASSERT_TRUE(host.ListFolder());

  ::SendCopyDataText(host.CoreFrame(), nullptr, pelorn::kRequestDelete, u"*doomed");

  EXPECT_TRUE(fs::exists(root / "victim.txt"));
  EXPECT_TRUE(fs::exists(root / "doomed" / "own.txt"));  // nothing of such a listing is removed
  EXPECT_TRUE(fs::exists(root / "keep" / "inner.txt"));
  EXPECT_TRUE(fs::exists(root / "keep"));
  ASSERT_EQ(host.Failures().size(), 1u);
  EXPECT_NE(host.Failures()[0].find("doomed"), std::string::npos) << host.Failures()[0];
  EXPECT_NE(host.Failures()[0].find("not a single name"), std::string::npos) << host.Failures()[0];
}

// The local files in name order, with ".." added as a folder to the listing of exactly
// `doomed`: a walk that took it would empty the folder above, beginning with "a-victim.txt".
class UpEntryBackend : public pelorn::host::LocalBackend {
 public:
  explicit UpEntryBackend(std::string doomed) : m_doomed(std::move(doomed)) {}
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

TEST(HostileListing, AnUpEntryAloneInAListingNeverTakesTheDeleteOutOfItsFolder) {
  QTemporaryDir dir;
  const fs::path root = fs::path(dir.path().toStdString()) / "served";
  fs::create_directories(root / "doomed" / "inner");
  fs::create_directories(root / "keep");
  std::ofstream(root / "doomed" / "own.txt") << "own";
  std::ofstream(root / "a-victim.txt") << "victim";
  std::ofstream(root / "keep" / "inner.txt") << "inner";
  CFileManagerWrapper pane;
  ASSERT_TRUE(pane.Create(nullptr, 1));
  pelorn::host::PaneHostBase host(pane, std::make_unique<UpEntryBackend>((root / "doomed").string()), root.string());
  ASSERT_TRUE(host.ListFolder());

  ::SendCopyDataText(host.CoreFrame(), nullptr, pelorn::kRequestDelete, u"*doomed");

  EXPECT_TRUE(fs::exists(root / "a-victim.txt"));
  EXPECT_TRUE(fs::exists(root / "keep" / "inner.txt"));
  ASSERT_EQ(host.Failures().size(), 1u);
  EXPECT_NE(host.Failures()[0].find("doomed"), std::string::npos) << host.Failures()[0];
}

}  // namespace
