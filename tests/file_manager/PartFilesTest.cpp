// The part file names of copies, and which part files a killed copy left behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "PartFiles.h"

namespace {
using pelorn::host::BackendEntry;

TEST(PartFiles, APartFileIsTheHiddenNameWithTheSuffixBesideTheFile) {
  EXPECT_EQ(pelorn::host::PartFileName("notes.txt"), ".notes.txt.pelorn-part");
  EXPECT_EQ(pelorn::host::PartFilePath("/home/u/Downloads/notes.txt"), "/home/u/Downloads/.notes.txt.pelorn-part");
  EXPECT_EQ(pelorn::host::PartFilePath("notes.txt"), ".notes.txt.pelorn-part");
  EXPECT_EQ(pelorn::host::PartFilePath("/a b/.x"), "/a b/..x.pelorn-part");
  EXPECT_EQ(pelorn::host::ReplacedFilePath("/srv/notes.txt"), "/srv/.notes.txt.pelorn-replaced");
}

TEST(PartFiles, OnlyNamesOfThePartFormAreTakenForPartFiles) {
  struct Case {
    const char* name;
    bool part;
  };
  const Case cases[] = {
      {".notes.txt.pelorn-part", true}, {"..x.pelorn-part", true},    {"..pelorn-part", false},
      {".pelorn-part", false},
      {"notes.txt.pelorn-part", false}, {".notes.txt.pelorn", false}, {".notes.txt.pelorn-part.bak", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(pelorn::host::IsPartFileName(c.name), c.part) << c.name;
}

TEST(PartFiles, APartFileIsStaleOnlyWhenARegularFileNotWrittenForAnHour) {
  const std::int64_t now = 1'800'000'000;
  struct Case {
    const char* name;
    std::uint32_t mode;
    std::int64_t age;  // seconds before now
    bool stale;
  };
  const Case cases[] = {
      {".a.pelorn-part", S_IFREG | 0644, 3601, true},
      {".a.pelorn-part", S_IFREG | 0644, 3599, false},   // a copy may still write it
      {".a.pelorn-part", S_IFDIR | 0755, 99999, false},  // a folder is nobody's part file
      {".a.pelorn-part", S_IFLNK | 0777, 99999, false},
      {"a", S_IFREG | 0644, 99999, false},
      {".a.pelorn-part", S_IFREG | 0644, now, false},    // no time sent: its age is unknown
      // The person's old file that a replace cut short left aside: theirs, never cleaned up.
      {".a.pelorn-replaced", S_IFREG | 0644, 99999, false},
  };
  for (const Case& c : cases) {
    BackendEntry entry{c.name, {}};
    entry.attrs.permissions = c.mode;
    entry.attrs.mtime = static_cast<std::uint32_t>(now - c.age);
    EXPECT_EQ(pelorn::host::IsStalePartFile(entry, now), c.stale) << c.name << " " << c.age;
  }
}

}  // namespace
