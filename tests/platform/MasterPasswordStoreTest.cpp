// The master password's verifier: what a typed password is checked against, what the file
// holds and who may read it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pelorn/platform/MasterPasswordStore.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

namespace {
using pelorn::MasterPasswordCheck;
using pelorn::MasterPasswordStore;

std::u16string Folder() { return pelorn::FromUtf8(pelorn::test::TestRoot()); }

// Check tells three results apart: NotSet before any password is stored, then Match or Mismatch.
// Accents count, so e does not stand for é, and an empty entry is an ordinary mismatch. After a
// second Set the first password no longer matches.
TEST(MasterPasswordStore, ChecksTypedPasswordsAgainstTheStoredOne) {
  MasterPasswordStore store(Folder());
  EXPECT_EQ(store.Check(u"anything"), MasterPasswordCheck::NotSet);
  ASSERT_TRUE(store.Set(u"corr\u00e9ct horse"));
  EXPECT_EQ(store.Check(u"corr\u00e9ct horse"), MasterPasswordCheck::Match);
  EXPECT_EQ(store.Check(u"correct horse"), MasterPasswordCheck::Mismatch);
  EXPECT_EQ(store.Check(u""), MasterPasswordCheck::Mismatch);
  // A change replaces the old one.
  ASSERT_TRUE(store.Set(u"battery"));
  EXPECT_EQ(store.Check(u"battery"), MasterPasswordCheck::Match);
  EXPECT_EQ(store.Check(u"corr\u00e9ct horse"), MasterPasswordCheck::Mismatch);
}

TEST(MasterPasswordStore, FileHoldsOnlyAnArgon2idVerifierReadableByTheUserAlone) {
  MasterPasswordStore store(Folder());
  ASSERT_TRUE(store.Set(u"s3cret-Pass"));
  const std::string text = pelorn::test::ReadTextFile(store.FilePath());
  // rfind with position 0 looks only at the start of the text, so this tests the prefix. Argon2's
  // encoded form begins with the name of its variant.
  EXPECT_EQ(text.rfind("$argon2id$", 0), 0u) << text;
  EXPECT_EQ(text.find("s3cret-Pass"), std::string::npos);
  struct stat st{};
  ASSERT_EQ(stat(store.FilePath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The contents are an empty file, plain garbage, the argon2i variant and a cut-off argon2id text.
// Each pass writes over the same file. The loop accepts Damaged or Mismatch but never Match; plain
// garbage is pinned to Damaged further down.
TEST(MasterPasswordStore, DamagedOrForeignFileIsReportedNotTakenAsAMismatch) {
  for (const char* content : {"", "garbage\n", "$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA\n",
                              "$argon2id$v=19$m=65536,t=2,p=1$trunc"}) {
    MasterPasswordStore store(Folder());
    pelorn::test::WriteTextFile(store.FilePath(), content);
    const MasterPasswordCheck check = store.Check(u"password");
    EXPECT_TRUE(check == MasterPasswordCheck::Damaged || check == MasterPasswordCheck::Mismatch) << content;
    EXPECT_NE(check, MasterPasswordCheck::Match) << content;
    // A password counts as set as long as the file is there, even if it is empty or unreadable, so
    // damage does not look like having no master password.
    EXPECT_TRUE(store.IsSet());
  }
  MasterPasswordStore store(Folder());
  pelorn::test::WriteTextFile(store.FilePath(), "garbage\n");
  EXPECT_EQ(store.Check(u"password"), MasterPasswordCheck::Damaged);
  // Setting a new one replaces the damaged file.
  ASSERT_TRUE(store.Set(u"fresh"));
  EXPECT_EQ(store.Check(u"fresh"), MasterPasswordCheck::Match);
}

TEST(MasterPasswordStore, ClearRemovesTheMasterPassword) {
  MasterPasswordStore store(Folder());
  // Clearing when nothing is stored succeeds too, so callers need not ask IsSet first.
  EXPECT_TRUE(store.Clear());
  ASSERT_TRUE(store.Set(u"pw"));
  EXPECT_TRUE(store.Clear());
  EXPECT_FALSE(store.IsSet());
  EXPECT_EQ(store.Check(u"pw"), MasterPasswordCheck::NotSet);
}
}  // namespace

namespace {
// A link another user put where the verifier goes (in a folder the user can write): setting the
// password neither writes through it nor changes the mode of the file it points at.
TEST(MasterPasswordStore, ALinkInPlaceOfTheVerifierIsNeitherWrittenThroughNorChanged) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file and a link of another user";
  const std::string theirs = pelorn::test::WriteTextFile(pelorn::test::TestRoot() + "/other/notes.txt", "theirs\n");
  chmod(theirs.c_str(), 0644);
  chown(theirs.c_str(), 4242, 4242);
  MasterPasswordStore store(Folder());
  ASSERT_EQ(symlink(theirs.c_str(), store.FilePath().c_str()), 0);
  lchown(store.FilePath().c_str(), 4242, 4242);
  EXPECT_FALSE(store.Set(u"secret"));
  struct stat st{};
  ASSERT_EQ(stat(theirs.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(pelorn::test::ReadTextFile(theirs), "theirs\n");
}
}  // namespace
