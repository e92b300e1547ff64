#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/UpdateFile.h>

#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using pelorn::FileChange;
using pelorn::FileUpdateStatus;
using pelorn::OnDamaged;
using pelorn::OnMissing;

namespace {

// A toy document: lines of text; a file holding "BAD" does not parse.
using Lines = std::string;

bool ParseLines(const std::string& bytes, Lines& doc, std::string& why) {
  if (bytes.find("BAD") != std::string::npos) {
    why = "line 1: damaged";
    return false;
  }
  doc = bytes;
  return true;
}

pelorn::FileUpdateResult Append(const std::string& path, const std::string& line,
                                OnMissing missing = OnMissing::Create,
                                OnDamaged damaged = OnDamaged::Refuse,
                                FileChange kind = FileChange::Write) {
  return pelorn::UpdateFile<Lines>(
      path, ParseLines,
      [&](Lines& doc) {
        doc += line + "\n";
        return kind;
      },
      [](const Lines& doc) { return doc; }, missing, damaged);
}

std::string Dir() { return pelorn::test::TestRoot() + "/files"; }

std::string Make(const std::string& name, const std::string& content) {
  return pelorn::test::WriteTextFile(Dir() + "/" + name, content);
}

std::vector<std::string> Entries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Dir())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(UpdateFile, ChangesTheFileKeepingWhatItHeld) {
  const std::string path = Make("a.txt", "one\n");
  auto r = Append(path, "two");
  EXPECT_EQ(r.status, FileUpdateStatus::Written);
  EXPECT_TRUE(r);
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "one\ntwo\n");
}

TEST(UpdateFile, AChangeThatAsksForNothingOrChangesNothingDoesNotWrite) {
  const std::string path = Make("a.txt", "one\n");
  const auto before = fs::last_write_time(path);
  auto none = pelorn::UpdateFile<Lines>(
      path, ParseLines, [](Lines&) { return false; }, [](const Lines& d) { return d; },
      OnMissing::Create, OnDamaged::Refuse);
  EXPECT_EQ(none.status, FileUpdateStatus::Unchanged);
  auto same = pelorn::UpdateFile<Lines>(
      path, ParseLines, [](Lines&) { return true; }, [](const Lines& d) { return d; },
      OnMissing::Create, OnDamaged::Refuse);
  EXPECT_EQ(same.status, FileUpdateStatus::Unchanged);
  EXPECT_TRUE(same);
  EXPECT_EQ(fs::last_write_time(path), before);
}

TEST(UpdateFile, MissingFileFollowsTheCallersRule) {
  const std::string created = Dir() + "/new.txt";
  fs::create_directories(Dir());
  EXPECT_EQ(Append(created, "x").status, FileUpdateStatus::Written);
  EXPECT_EQ(pelorn::test::ReadTextFile(created), "x\n");
  EXPECT_EQ(fs::status(created).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  const std::string refused = Dir() + "/absent.txt";
  auto r = Append(refused, "x", OnMissing::Refuse);
  EXPECT_EQ(r.status, FileUpdateStatus::Missing);
  EXPECT_FALSE(r);
  EXPECT_FALSE(fs::exists(refused));
}

TEST(UpdateFile, DamagedFileIsRefusedOrKeptAsNumberedCopies) {
  const std::string path = Make("d.txt", "BAD 1\n");
  auto refused = Append(path, "x");
  EXPECT_EQ(refused.status, FileUpdateStatus::Damaged);
  EXPECT_EQ(refused.reason, "line 1: damaged");
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "BAD 1\n");

  // Each damaged version is kept; an earlier copy is never replaced.
  EXPECT_EQ(Append(path, "x", OnMissing::Create, OnDamaged::KeepCopyReplace).status,
            FileUpdateStatus::Written);
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "x\n");
  pelorn::test::WriteTextFile(path, "BAD 2\n");
  EXPECT_TRUE(Append(path, "y", OnMissing::Create, OnDamaged::KeepCopyReplace));
  pelorn::test::WriteTextFile(path, "BAD 3\n");
  EXPECT_TRUE(Append(path, "z", OnMissing::Create, OnDamaged::KeepCopyReplace));
  EXPECT_EQ(pelorn::test::ReadTextFile(path + ".damaged"), "BAD 1\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(path + ".damaged.2"), "BAD 2\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(path + ".damaged.3"), "BAD 3\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "z\n");
}

TEST(UpdateFile, UpgradeKeepsTheOriginalOnceAsBak) {
  const std::string path = Make("u.txt", "version 1\n");
  EXPECT_TRUE(Append(path, "v2", OnMissing::Create, OnDamaged::Refuse, FileChange::Upgrade));
  EXPECT_TRUE(Append(path, "v3", OnMissing::Create, OnDamaged::Refuse, FileChange::Upgrade));
  EXPECT_EQ(pelorn::test::ReadTextFile(path + ".bak"), "version 1\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "version 1\nv2\nv3\n");
  EXPECT_FALSE(fs::exists(path + ".bak.2"));
}

TEST(UpdateFile, FilesThatCannotBeReadAreNeverReplaced) {
  fs::create_directories(Dir());
  struct Case {
    const char* what;
    std::function<std::string()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [] { fs::create_directories(Dir() + "/folder"); return Dir() + "/folder"; },
       "it is a folder, not a regular file"},
      {"a FIFO", [] { mkfifo((Dir() + "/fifo").c_str(), 0600); return Dir() + "/fifo"; },
       "it is a FIFO, not a regular file"},
  };
  for (const auto& c : cases) {
    const std::string path = c.make();
    // A FIFO without a writer would block an open that waits; the update must return at once.
    auto result = std::async(std::launch::async,
                             [&] { return Append(path, "x", OnMissing::Create, OnDamaged::KeepCopyReplace); });
    ASSERT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready) << c.what;
    auto r = result.get();
    EXPECT_EQ(r.status, FileUpdateStatus::Unreadable) << c.what;
    EXPECT_EQ(r.reason, c.reason) << c.what;
  }
  EXPECT_TRUE(fs::is_fifo(Dir() + "/fifo"));
  EXPECT_TRUE(fs::is_directory(Dir() + "/folder"));
  EXPECT_FALSE(fs::exists(Dir() + "/fifo.damaged"));

  if (geteuid() != 0) {
    const std::string locked = Make("noread.txt", "secret\n");
    chmod(locked.c_str(), 0200);
    auto r = Append(locked, "x", OnMissing::Create, OnDamaged::KeepCopyReplace);
    EXPECT_EQ(r.status, FileUpdateStatus::Unreadable);
    EXPECT_EQ(r.reason, "Permission denied");
    chmod(locked.c_str(), 0600);
    EXPECT_EQ(pelorn::test::ReadTextFile(locked), "secret\n");
  }
}

TEST(ReadFileBytes, RefusesNonRegularFilesAtOnceWithAReason) {
  fs::create_directories(Dir());
  const std::string fifo = Dir() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string bytes, why;
  auto read = std::async(std::launch::async,
                         [&] { return pelorn::ReadFileBytes(fifo, bytes, &why); });
  ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(read.get(), pelorn::FileReadResult::Failed);
  EXPECT_EQ(why, "it is a FIFO, not a regular file");
  EXPECT_EQ(pelorn::ReadFileBytes(Dir(), bytes, &why), pelorn::FileReadResult::Failed);
  EXPECT_EQ(why, "it is a folder, not a regular file");
  EXPECT_EQ(pelorn::ReadFileBytes("/dev/zero", bytes, &why), pelorn::FileReadResult::Failed);
  EXPECT_EQ(why, "it is a device, not a regular file");
  EXPECT_EQ(pelorn::ReadFileBytes(Dir() + "/none", bytes, &why), pelorn::FileReadResult::Missing);
}

TEST(UpdateFile, LinksAndLockFilesNeverLeadAWriteElsewhere) {
  const std::string target = Make("real.txt", "one\n");
  const std::string link = Dir() + "/link.txt";
  fs::create_symlink(target, link);
  // A link to the user's own file: its target is updated, the link stays.
  EXPECT_TRUE(Append(link, "two"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(pelorn::test::ReadTextFile(target), "one\ntwo\n");

  // A link planted where the lock file goes creates nothing at its target.
  const std::string path = Make("p.txt", "one\n");
  const std::string elsewhere = pelorn::test::TestRoot() + "/elsewhere";
  fs::create_symlink(elsewhere, Dir() + "/.p.txt.lock");
  auto r = Append(path, "two");
  EXPECT_EQ(r.status, FileUpdateStatus::NotLocked);
  EXPECT_FALSE(fs::exists(elsewhere));
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "one\n");

  // A link to a file of another owner is not written through.
  if (geteuid() != 0 && fs::exists("/etc/hostname")) {
    const std::string foreign = Dir() + "/foreign.txt";
    fs::create_symlink("/etc/hostname", foreign);
    EXPECT_FALSE(pelorn::WriteFileAtomically(foreign, "x"));
    EXPECT_FALSE(Append(foreign, "x"));
    EXPECT_TRUE(fs::is_symlink(foreign));
  }
}

TEST(UpdateFile, TemporaryFilesOfKilledWritersAreRemovedByTheNextWriteInTheFolder) {
  const std::string path = Make("a.txt", "one\n");
  { pelorn::FileLock earlier(Make("b.txt", "b\n")); }  // b.txt has a lock file, now free
  Make(".a.txt.tmp-AbC123", "left by a killed writer of a.txt");
  Make(".b.txt.tmp-XyZ789", "left by a killed writer of b.txt");
  // A writer that takes no lock: its temporary file goes once it is older than any write.
  const std::string old = Make(".c.txt.tmp-QqQ000", "left long ago");
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Make(".d.txt.tmp-Fresh0", "being written by a writer that takes no lock");
  Make(".a.txt.tmp-toolong", "not one of ours");
  ASSERT_TRUE(Append(path, "two"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{".a.txt.lock", ".a.txt.tmp-toolong", ".b.txt.lock",
                                                  ".d.txt.tmp-Fresh0", "a.txt", "b.txt"}));
}

TEST(UpdateFile, ATemporaryFileOfAWriterHoldingItsLockIsLeftAlone) {
  const std::string path = Make("a.txt", "one\n");
  const std::string other = Make("b.txt", "b\n");
  pelorn::FileLock busy(other);  // a writer of b.txt is between its temporary file and rename
  ASSERT_TRUE(busy.Locked());
  Make(".b.txt.tmp-XyZ789", "being written");
  ASSERT_TRUE(Append(path, "two"));
  EXPECT_TRUE(fs::exists(Dir() + "/.b.txt.tmp-XyZ789"));
}
