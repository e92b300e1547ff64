// Values read from a hive that is kept parsed between reads stay those of the file on disk,
// whatever way the file changes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>

#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

using pelorn::test::WriteTextFile;

namespace {

const std::u16string kKey = u"Software\\Quintaro\\Pelorn\\8";

std::string UserHive() { return pelorn::ToUtf8(pelorn::UserHivePath()); }

// The number is padded to eight digits, so the texts for 1, 2 and 3 have the same length. The
// cases that keep the file size depend on this.
std::string HiveText(int number) {
  char text[160];
  std::snprintf(text, sizeof text,
                "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quintaro\\"
                "Pelorn\\8]\n\"Number\"=dword:%08x\n",
                number);
  return text;
}

// Moves both time stamps of the file a minute back, as for a hive written long ago.
void Age(const std::string& file, time_t when) {
  // Access and modification time can be set this way; the change time cannot, as the system
  // updates it itself.
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

void OverwriteInPlace(const std::string& file, const std::string& text) {
  // Opened without truncating, so it stays the same file with the same size and only its bytes
  // differ.
  const int fd = open(file.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
  close(fd);
}

// Opens the key anew for every read. The result is -1 both when the key cannot be opened and when
// the value is missing, which is what the damaged and removed cases expect.
int ReadNumber() {
  CRegistry reg;
  if (!reg.Open(HKEY_CURRENT_USER, kKey, 0, KEY_READ)) return -1;
  return reg.GetValue(u"Number", -1);
}

}  // namespace

TEST(HiveCache, ReadsFollowEveryChangeOfTheFile) {
  const std::string hive = UserHive();
  // Taken once, so the original, the rewritten and the replacing file all carry the same
  // modification time.
  const time_t old = std::time(nullptr) - 60;
  struct Case {
    const char* what;
    std::function<void()> change;
    int expected;
  };
  const Case cases[] = {
      {"unchanged", [] {}, 1},
      {"same size rewritten in place, modification time put back",
       [&] {
         // Size, modification time and file identity all end up as before, so a cache that
         // compared only these would still answer 1.
         OverwriteInPlace(hive, HiveText(2));
         Age(hive, old);
       },
       2},
      {"same size replaced by another file with the same time stamps",
       [&] {
         // Aged before the rename, so the file that takes the hive's place never shows a newer
         // modification time.
         WriteTextFile(hive + ".new", HiveText(3));
         Age(hive + ".new", old);
         ASSERT_EQ(std::rename((hive + ".new").c_str(), hive.c_str()), 0);
       },
       3},
      {"written through the registry",
       [] {
         // This change goes through the registry classes instead of around them, and the next read
         // must see it too.
         CRegistry reg;
         ASSERT_EQ(reg.Open(HKEY_CURRENT_USER, kKey, 0), 1);
         ASSERT_EQ(reg.SetValue(u"Number", 4), 1);
       },
       4},
      {"damaged", [&] { WriteTextFile(hive, "not a hive\n"); }, -1},
      {"removed", [&] { std::remove(hive.c_str()); }, -1},
  };
  for (const Case& c : cases) {
    // Every case starts again from a valid hive holding 1, whatever the previous one left behind.
    WriteTextFile(hive, HiveText(1));
    Age(hive, old);
    ASSERT_EQ(ReadNumber(), 1) << c.what;
    ASSERT_EQ(ReadNumber(), 1) << c.what;  // the second read may come from the kept parse
    c.change();
    EXPECT_EQ(ReadNumber(), c.expected) << c.what;
  }
}

// Within a read pass each hive is looked at once: a change by another process shows after the
// pass, while this process's own writes show at once.
TEST(HiveCache, AReadPassReadsOneStateOfTheHive) {
  WriteTextFile(UserHive(), HiveText(1));
  CRegistry reg;
  {
    const pelorn::HiveReadPass pass;
    ASSERT_TRUE(reg.Open(HKEY_CURRENT_USER, kKey, 0, KEY_READ));
    EXPECT_EQ(reg.GetValue(u"Number", 0), 1);
    OverwriteInPlace(UserHive(), HiveText(2));
    EXPECT_EQ(reg.GetValue(u"Number", 0), 1);
    {
      const pelorn::HiveReadPass inner;  // nested: still the same pass
      EXPECT_EQ(reg.GetValue(u"Number", 0), 1);
    }
    EXPECT_EQ(reg.GetValue(u"Number", 0), 1);
    CRegistry writer;
    ASSERT_TRUE(writer.Open(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS));
    ASSERT_TRUE(writer.SetValue(u"Number", 3));
    EXPECT_EQ(reg.GetValue(u"Number", 0), 3);
    WriteTextFile(UserHive(), HiveText(4));
    EXPECT_EQ(reg.GetValue(u"Number", 0), 3);
  }
  EXPECT_EQ(reg.GetValue(u"Number", 0), 4);
}
