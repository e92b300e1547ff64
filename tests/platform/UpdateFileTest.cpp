#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/UpdateFile.h>

#include "support/ChildProcess.h"
#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using pelorn::FileChange;
using pelorn::FileUpdateStatus;
using pelorn::OnDamaged;
using pelorn::OnMissing;

namespace {

// A toy document: lines of text; a file holding "BAD" does not parse.
using Lines = std::string;

// Sets `why` on failure and `doc` on success, leaving the other one untouched. The damaged-file
// test compares this reason word for word, so it must pass through UpdateFile unchanged.
bool ParseLines(const std::string& bytes, Lines& doc, std::string& why) {
  if (bytes.find("BAD") != std::string::npos) {
    why = "line 1: damaged";
    return false;
  }
  doc = bytes;
  return true;
}

// By default a missing file is created and a damaged one refused. `kind` travels as the return
// value of the change callback, so the callback decides between a plain write and an upgrade,
// after the document has been read.
pelorn::FileUpdateResult Append(const std::string& path, const std::string& line,
                                OnMissing missing = OnMissing::Create,
                                OnDamaged damaged = OnDamaged::Refuse,
                                FileChange kind = FileChange::Write) {
  return pelorn::UpdateFile<Lines>(
      path, ParseLines,
      [&](Lines& doc) {
        // With "one\n" on disk and the line "two" this gives "one\ntwo\n". A missing file starts
        // as an empty document, so "x" gives "x\n".
        doc += line + "\n";
        return kind;
      },
      [](const Lines& doc) { return doc; }, missing, damaged);
}

std::string Dir() { return pelorn::test::TestRoot() + "/files"; }

std::string Make(const std::string& name, const std::string& content) {
  return pelorn::test::WriteTextFile(Dir() + "/" + name, content);
}

// Runs `check` in a child process as a user whom mode bits bind (tests run as root), owning the
// test's tree but for `notTheirs`, and returns what it printed.
pelorn::test::ProgramResult AsUnprivilegedUser(const std::function<void()>& check,
                                               const std::string& notTheirs = {}) {
  // The tree changes hands before the child starts; otherwise the child could not create lock and
  // temporary files in a folder owned by root.
  const unsigned user = pelorn::test::UnprivilegedUser();
  pelorn::test::GiveTestTreeTo(user);
  // Has to follow GiveTestTreeTo, which would hand this path over as well. When the test already
  // runs without root, both users are the same and there is no owner to restore.
  if (!notTheirs.empty() && user != geteuid()) lchown(notTheirs.c_str(), geteuid(), getegid());
  const auto result = pelorn::test::RunAs(user, [&] {
    check();
    return 0;
  });
  // Gives the tree back to the running user, so that the checks after the child meet the ownership
  // they started with.
  pelorn::test::GiveTestTreeTo(geteuid());
  return result;
}

// Directory iteration has no defined order, so the names are sorted before they are compared with
// a literal list. Names with a leading dot come first.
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

// There are two ways to Unchanged: the callback returns false, or it returns true but the
// serialized text equals the bytes already in the file.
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
  // Unchanged converts to true like Written, so a caller testing the result as a bool sees success
  // although nothing was written.
  EXPECT_TRUE(same);
  EXPECT_EQ(fs::last_write_time(path), before);
}

TEST(UpdateFile, MissingFileFollowsTheCallersRule) {
  const std::string created = Dir() + "/new.txt";
  // No Make call comes before this, so the folder is created here.
  fs::create_directories(Dir());
  EXPECT_EQ(Append(created, "x").status, FileUpdateStatus::Written);
  EXPECT_EQ(pelorn::test::ReadTextFile(created), "x\n");
  // A created file gets mode 0600, with nothing for group or others. The mask drops the set-id and
  // sticky bits from the comparison.
  EXPECT_EQ(fs::status(created).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  const std::string refused = Dir() + "/absent.txt";
  auto r = Append(refused, "x", OnMissing::Refuse);
  EXPECT_EQ(r.status, FileUpdateStatus::Missing);
  EXPECT_FALSE(r);
  // A refusal must not leave an empty file behind.
  EXPECT_FALSE(fs::exists(refused));
}

TEST(UpdateFile, DamagedFileIsRefusedOrKeptAsNumberedCopies) {
  const std::string path = Make("d.txt", "BAD 1\n");
  auto refused = Append(path, "x");
  EXPECT_EQ(refused.status, FileUpdateStatus::Damaged);
  EXPECT_EQ(refused.reason, "line 1: damaged");
  // Refusing leaves the damaged bytes in place for the user to repair.
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "BAD 1\n");

  // Each damaged version is kept; an earlier copy is never replaced.
  EXPECT_EQ(Append(path, "x", OnMissing::Create, OnDamaged::KeepCopyReplace).status,
            FileUpdateStatus::Written);
  // The replacement starts from an empty document: "BAD 1\n" moves to the copy and none of it is
  // carried over, so the file holds just the added line.
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "x\n");
  pelorn::test::WriteTextFile(path, "BAD 2\n");
  EXPECT_TRUE(Append(path, "y", OnMissing::Create, OnDamaged::KeepCopyReplace));
  pelorn::test::WriteTextFile(path, "BAD 3\n");
  EXPECT_TRUE(Append(path, "z", OnMissing::Create, OnDamaged::KeepCopyReplace));
  // The first copy has no number and the second is .2, so there is no .damaged.1.
  EXPECT_EQ(pelorn::test::ReadTextFile(path + ".damaged"), "BAD 1\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(path + ".damaged.2"), "BAD 2\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(path + ".damaged.3"), "BAD 3\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "z\n");
}

// An upgrade saves the previous content as .bak if there is none yet. The first call stores
// "version 1\n"; the second finds that copy and leaves it, so .bak keeps the oldest text and not
// "version 1\nv2\n".
TEST(UpdateFile, UpgradeKeepsTheOriginalOnceAsBak) {
  const std::string path = Make("u.txt", "version 1\n");
  EXPECT_TRUE(Append(path, "v2", OnMissing::Create, OnDamaged::Refuse, FileChange::Upgrade));
  EXPECT_TRUE(Append(path, "v3", OnMissing::Create, OnDamaged::Refuse, FileChange::Upgrade));
  EXPECT_EQ(pelorn::test::ReadTextFile(path + ".bak"), "version 1\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(path), "version 1\nv2\nv3\n");
  // Unlike damaged copies, upgrade copies are not numbered.
  EXPECT_FALSE(fs::exists(path + ".bak.2"));
}

TEST(UpdateFile, FilesThatCannotBeReadAreNeverReplaced) {
  const std::string unreachable = pelorn::test::TestTreeOutOfReach(pelorn::test::UnprivilegedUser());
  if (!unreachable.empty()) GTEST_SKIP() << unreachable;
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
    // Tried first in a child process, so that a wait fails the test in seconds.
    ASSERT_EQ(pelorn::test::ExitStatusWithin([&] {
                Append(path, "x", OnMissing::Create, OnDamaged::KeepCopyReplace);
                return 0;
              }),
              std::optional<int>(0))
        << c.what << ": the update waited";
    const auto r = Append(path, "x", OnMissing::Create, OnDamaged::KeepCopyReplace);
    EXPECT_EQ(r.status, FileUpdateStatus::Unreadable) << c.what;
    EXPECT_EQ(r.reason, c.reason) << c.what;
  }
  EXPECT_TRUE(fs::is_fifo(Dir() + "/fifo"));
  EXPECT_TRUE(fs::is_directory(Dir() + "/folder"));
  EXPECT_FALSE(fs::exists(Dir() + "/fifo.damaged"));

  // No read permission, tried by a user whom mode bits bind (tests run as root).
  const std::string locked = Make("noread.txt", "secret\n");
  chmod(locked.c_str(), 0200);
  const auto child = AsUnprivilegedUser([&] {
    const auto r = Append(locked, "x", OnMissing::Create, OnDamaged::KeepCopyReplace);
    std::printf("%s: %s\n", r.status == FileUpdateStatus::Unreadable ? "unreadable" : "other",
                r.reason.c_str());
  });
  EXPECT_EQ(child.out, "unreadable: Permission denied\n") << child.err;
  EXPECT_EQ(pelorn::test::ReadTextFile(locked), "secret\n");
  EXPECT_FALSE(fs::exists(locked + ".damaged"));
  // Only files are removed between tests, and a later test lists this folder.
  fs::remove(Dir() + "/folder");
}

TEST(ReadFileBytes, RefusesNonRegularFilesAtOnceWithAReason) {
  fs::create_directories(Dir());
  const std::string fifo = Dir() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string bytes, why;
  // In a child process first: a read that waits fails the test in seconds.
  ASSERT_EQ(pelorn::test::ExitStatusWithin([&] {
              pelorn::ReadFileBytes(fifo, bytes, &why);
              return 0;
            }),
            std::optional<int>(0))
      << "the read waited on the FIFO";
  EXPECT_EQ(pelorn::ReadFileBytes(fifo, bytes, &why), pelorn::FileReadResult::Failed);
  EXPECT_EQ(why, "it is a FIFO, not a regular file");
  EXPECT_EQ(pelorn::ReadFileBytes(Dir(), bytes, &why), pelorn::FileReadResult::Failed);
  EXPECT_EQ(why, "it is a folder, not a regular file");
  EXPECT_EQ(pelorn::ReadFileBytes("/dev/zero", bytes, &why), pelorn::FileReadResult::Failed);
  EXPECT_EQ(why, "it is a device, not a regular file");
  EXPECT_EQ(pelorn::ReadFileBytes(Dir() + "/none", bytes, &why), pelorn::FileReadResult::Missing);
}

TEST(UpdateFile, LinksAndLockFilesNeverLeadAWriteElsewhere) {
  const std::string unreachable = pelorn::test::TestTreeOutOfReach(pelorn::test::UnprivilegedUser());
  if (!unreachable.empty()) GTEST_SKIP() << unreachable;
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

  // A link to a file of another owner is not written through, even where the user may write
  // the folder of that file (the rename would replace the other owner's file).
  // (As root, a file of the test's tree kept root's; without root, a file of the system.)
  const std::string theirs =
      geteuid() == 0 ? pelorn::test::WriteTextFile(pelorn::test::TestRoot() + "/outside/theirs.txt", "theirs\n")
                     : "/etc/hostname";
  const std::string theirContent = pelorn::test::ReadTextFile(theirs);
  const std::string foreign = Dir() + "/foreign.txt";
  fs::create_symlink(theirs, foreign);
  const auto child = AsUnprivilegedUser(
      [&] {
        const bool direct = pelorn::WriteFileAtomically(foreign, "x");
        const auto r = Append(foreign, "x");
        std::printf("%s, %s: %s\n", direct ? "written" : "refused", r ? "written" : "refused",
                    r.reason.c_str());
      },
      theirs);
  EXPECT_EQ(child.out, "refused, refused: it is a link to a file of another user\n") << child.err;
  EXPECT_TRUE(fs::is_symlink(foreign));
  EXPECT_EQ(pelorn::test::ReadTextFile(theirs), theirContent);
}

// Another user (a made-up uid) plants a link to the user's own file in a folder others may
// write (0777, or sticky as /tmp is): a write through it is refused with the reason, the
// link is left and the user's file keeps its content. So is a link of the user's own there,
// which another user could have swapped; a link of the user's own in a folder of the user's
// own is followed.
TEST(UpdateFile, ALinkAnotherUserCouldHavePlantedIsNeverWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
  const std::string mine = Make("settings.json", "{\"profiles\": 1}\n");
  const std::string open = pelorn::test::TestRoot() + "/open";
  const std::string sticky = pelorn::test::TestRoot() + "/sticky";
  fs::create_directories(open);
  fs::create_directories(sticky);
  const std::string planted = sticky + "/export.json", swapped = open + "/export.json";
  fs::create_symlink(mine, planted);
  fs::create_symlink(mine, swapped);
  const std::string followed = Dir() + "/own-link.json";
  fs::create_symlink(mine, followed);
  pelorn::test::GiveTestTreeTo(pelorn::test::UnprivilegedUser());
  lchown(planted.c_str(), 4242, 4242);
  chmod(sticky.c_str(), 01777);
  chmod(open.c_str(), 0777);
  const auto result = pelorn::test::RunAs(pelorn::test::UnprivilegedUser(), [&] {
    for (const std::string& link : {planted, swapped}) {
      const bool direct = pelorn::WriteFileAtomically(link, "x");
      const auto r = Append(link, "x");
      std::printf("%s, %s: %s\n", direct ? "written" : "refused", r ? "written" : "refused", r.reason.c_str());
    }
    std::printf("%s\n", Append(followed, "kept") ? "followed" : "refused");
    return 0;
  });
  pelorn::test::GiveTestTreeTo(geteuid());
  EXPECT_EQ(result.out,
            "refused, refused: it is a link made by another user (uid 4242)\n"
            "refused, refused: it is a link in a folder other users can write, so anyone could have put it there\n"
            "followed\n") << result.err;
  EXPECT_TRUE(fs::is_symlink(planted));
  EXPECT_TRUE(fs::is_symlink(swapped));
  EXPECT_EQ(pelorn::test::ReadTextFile(mine), "{\"profiles\": 1}\nkept\n");
}

TEST(UpdateFile, TemporaryFilesOfKilledWritersAreRemovedByTheNextWriteInTheFolder) {
  const std::string path = Make("a.txt", "one\n");
  { pelorn::FileLock earlier(Make("b.txt", "b\n")); }  // b.txt has a lock file, now free
  // A temporary name is a dot, the file name, ".tmp-" and six characters. "toolong" has seven, so
  // that file is not taken for a leftover.
  Make(".a.txt.tmp-AbC123", "left by a killed writer of a.txt");
  Make(".b.txt.tmp-XyZ789", "left by a killed writer of b.txt");
  // A writer that takes no lock: its temporary file goes once it is older than any write.
  const std::string old = Make(".c.txt.tmp-QqQ000", "left long ago");
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Make(".d.txt.tmp-Fresh0", "being written by a writer that takes no lock");
  Make(".a.txt.tmp-toolong", "not one of ours");
  // One write to a.txt cleans up for the whole folder. Leftovers of a.txt and b.txt go because
  // their locks are free, and that of c.txt because it is an hour old. The one of d.txt stays: it
  // has no lock file and is fresh.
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
  // Locks are per file, so the held lock of b.txt does not block a write to a.txt. It only shields
  // the temporary file of b.txt, which the previous test shows being removed once that lock is
  // free.
  ASSERT_TRUE(Append(path, "two"));
  EXPECT_TRUE(fs::exists(Dir() + "/.b.txt.tmp-XyZ789"));
}
