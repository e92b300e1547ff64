// The local host against another user who shares its served folder and swaps folders and
// links in it while the host works (a second process exchanging names with renameat2 in a
// loop): whatever the host is asked, a folder outside the served one with 1,000 files is
// never read, changed or removed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/Text.h>

#include "LocalFileHost.h"
#include "support/ChildProcess.h"
#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
namespace fs = std::filesystem;
using pelorn::test::ReadTextFile;
using pelorn::test::WriteTextFile;

constexpr int kVictimFiles = 1000;
constexpr int kRounds = 1000;

std::string VictimName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "f%04d", i % kVictimFiles);
  return name;
}

// The other user's loop: leaves the file `started` as the sign it runs, then swaps `a` and
// `b` (either may be a link) for ever, and puts back a link at `b` to `target` whenever the
// host removed it.
void SwapForEver(const std::string& started, const std::string& a, const std::string& b, const std::string& target) {
  close(open(started.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  for (;;) {
    symlink(target.c_str(), b.c_str());
    renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
  }
}

// A served folder the other user may write, a victim folder beside it that only this user
// may write (1,000 files "fNNNN" holding "victim NNNN") and a download folder; the pane on the served folder, its work done at once on this thread.
class LocalHostRacingUser : public ::testing::Test {
 protected:
  void SetUp() override {
    m_other = pelorn::test::UnprivilegedUser();
    if (const std::string why = pelorn::test::TestTreeOutOfReach(m_other); !why.empty()) GTEST_SKIP() << why;
    // Beside the test's tree, which the other user may enter, unlike the tree itself.
    std::string pattern = fs::path(pelorn::test::TestRoot()).parent_path().string() + "/pelorn-racing-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_base = pattern;
    ASSERT_EQ(chmod(m_base.c_str(), 0755), 0);
    m_served = m_base / "served";
    m_victim = m_base / "victim";
    m_downloads = m_base / "downloads";
    fs::create_directories(m_served);
    fs::create_directories(m_victim);
    fs::create_directories(m_downloads);
    for (int i = 0; i < kVictimFiles; ++i) WriteTextFile(m_victim / VictimName(i), "victim " + VictimName(i));
    ASSERT_EQ(chmod(m_victim.c_str(), 0755), 0);
    // The other user owns the served folder (as a shared folder of theirs, or 0777, would be).
    ASSERT_EQ(chown(m_served.c_str(), m_other, m_other), 0);
    ASSERT_EQ(stat(m_victim.c_str(), &m_victimBefore), 0);

    ASSERT_TRUE(m_pane.Create(nullptr, 1));
    m_host = std::make_unique<pelorn::host::LocalFileHost>(m_pane, m_served.string(), pelorn::host::HostWorker::Mode::Inline);
    m_host->SetDownloadFolder(m_downloads.string());
  }

  void TearDown() override {
    m_host.reset();
    std::error_code ignored;
    if (!m_base.empty()) fs::remove_all(m_base, ignored);
  }

  void Request(UINT_PTR code, const std::string& text) {
    ::SendCopyDataText(m_host->CoreFrame(), nullptr, code, pelorn::FromUtf8(text));
  }

  // The other user's process ran, and the victim folder is as it was made: its own entries
  // only, each file as written, and the folder itself never changed (an entry made, removed
  // or renamed there changes its times); no download holds a victim's file.
  void ExpectRacedAndVictimUntouched() {
    EXPECT_TRUE(fs::exists(Started())) << "the other user's process never ran";
    struct stat now {};
    ASSERT_EQ(stat(m_victim.c_str(), &now), 0);
    EXPECT_EQ(now.st_mtim.tv_sec, m_victimBefore.st_mtim.tv_sec);
    EXPECT_EQ(now.st_mtim.tv_nsec, m_victimBefore.st_mtim.tv_nsec);
    EXPECT_EQ(now.st_ctim.tv_nsec, m_victimBefore.st_ctim.tv_nsec);
    int files = 0, wrong = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_victim)) {
      ++files;
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || ReadTextFile(entry.path()) != "victim " + name) ++wrong;
    }
    EXPECT_EQ(files, kVictimFiles);
    EXPECT_EQ(wrong, 0);
    for (const fs::directory_entry& entry : fs::directory_iterator(m_downloads))
      EXPECT_EQ(ReadTextFile(entry.path()).rfind("victim", 0), std::string::npos) << entry.path();
  }

  std::string Started() const { return (m_served / "racing").string(); }

  unsigned m_other = 0;
  fs::path m_base, m_served, m_victim, m_downloads;
  struct stat m_victimBefore {};
  CFileManagerWrapper m_pane;
  std::unique_ptr<pelorn::host::LocalFileHost> m_host;
};

// Each round a folder "doomed" holding "sub" (three files named as the victim's) and a link
// to the victim appears, and is deleted while the other user swaps "sub" and the link: a
// delete that checks an entry and then acts on its path follows the swapped-in link.
TEST_F(LocalHostRacingUser, DeletingAFolderNeverRemovesAFileOutsideWhileItsSubfoldersAreSwapped) {
  const fs::path doomed = m_served / "doomed";
  const pelorn::test::RacingChild other(m_other, [&] {
    SwapForEver(Started(), (doomed / "sub").string(), (doomed / "link").string(), m_victim.string());
  });
  ASSERT_TRUE(other.Started());
  for (int round = 0; round < kRounds; ++round) {
    // Made aside, then moved in whole: the other user never swaps a folder still being filled.
    const fs::path made = m_served / ("made-" + std::to_string(round));
    fs::create_directories(made / "sub");
    for (int k = 0; k < 3; ++k) WriteTextFile(made / "sub" / VictimName(round * 3 + k), "served");
    fs::create_directory_symlink(m_victim, made / "link");
    ASSERT_EQ(chown(made.c_str(), m_other, m_other), 0);
    ASSERT_EQ(renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, doomed.c_str(), RENAME_NOREPLACE), 0) << round;
    Request(pelorn::kRequestDelete, "*doomed");
    // What the delete could not remove (the other user's new link) is put aside.
    if (fs::exists(fs::symlink_status(doomed))) {
      ASSERT_EQ(rename(doomed.c_str(), (m_served / ("left-" + std::to_string(round))).c_str()), 0);
    }
  }
  ExpectRacedAndVictimUntouched();
}

// The current folder "cur" is swapped with a link to the victim again and again while the
// pane lists it, renames, deletes, uploads, downloads and makes a folder in it.
TEST_F(LocalHostRacingUser, NoRequestInTheCurrentFolderActsOutsideWhileItIsSwappedForALink) {
  const fs::path cur = m_served / "cur";
  fs::create_directories(cur);
  for (int i = 0; i < 40; ++i) WriteTextFile(cur / VictimName(i), "served");
  ASSERT_EQ(chown(cur.c_str(), m_other, m_other), 0);
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpOpenFolder, GlobalAddAtomW(u"cur"));
  pelorn::test::ProcessEvents();
  ASSERT_EQ(m_host->CurrentFolder(), u"/cur");
  const pelorn::test::RacingChild other(m_other, [&] {
    SwapForEver(Started(), cur.string(), (m_served / "link").string(), m_victim.string());
  });
  ASSERT_TRUE(other.Started());
  int victimNamesListed = 0;
  pelorn::test::ScriptedPrompts prompts;  // none is expected: each copy goes to a free name
  static_assert(kRounds <= kVictimFiles, "a download name of its own each round");
  for (int round = 0; round < kRounds; ++round) {
    const std::string name = VictimName(round);
    switch (round % 6) {
      case 0:
        m_host->ListFolder();
        for (int i = 0; i < m_pane.m_wndList.GetItemCount(); ++i) {
          const std::string shown = pelorn::ToUtf8(m_pane.m_wndList.GetItemText(i, 0));
          victimNamesListed += shown.size() == 5 && shown[0] == 'f' && shown >= VictimName(40);  // not in "cur"
        }
        break;
      case 1: Request(pelorn::kRequestRename, name + "|renamed-" + std::to_string(round)); break;
      case 2: Request(pelorn::kRequestDelete, name + "*"); break;
      case 3: {
        // A name of its own each time: a name taken would be a question for the person.
        const fs::path upload = m_base / ("upload-" + std::to_string(round) + ".txt");
        WriteTextFile(upload, "uploaded");
        Request(pelorn::kRequestUpload, upload.string());
        break;
      }
      case 4: Request(pelorn::kRequestDownload, name); break;
      case 5: m_host->MakeFolder(); break;
    }
  }
  EXPECT_EQ(victimNamesListed, 0);
  ExpectRacedAndVictimUntouched();
}

}  // namespace
