/*
 * Checks the path and folder helpers, first those that only rewrite text (joining, converting,
 * expanding, renaming), then those that work on disk. Most text helpers change the string passed
 * in, so the table loops copy each row's input before the call and compare the copy. The disk
 * tests build their files below one folder under the test root and check both the returned value
 * and what is then on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {
std::u16string U(const std::string& s) { return pelorn::FromUtf8(s); }
std::string Root() { return TestRoot() + "/f"; }
}  // namespace

TEST(Folders, AppendPathJoinsWithExactlyOneSeparator) {
  // Extra separators on either side of the joint collapse, so "/a//" and "/b" give "/a/b". An
  // empty side adds no separator: "" and "b" stay "b".
  struct { const char16_t* path; const char16_t* name; const char16_t* joined; } rows[] = {
      {u"/a", u"b", u"/a/b"},   {u"/a/", u"b", u"/a/b"}, {u"/a//", u"/b", u"/a/b"},
      {u"", u"b", u"b"},        {u"/", u"b", u"/b"},     {u"/a", u"", u"/a"},
      {u"a", u"b/c", u"a/b/c"},
  };
  for (const auto& r : rows) {
    std::u16string p = r.path;
    AppendPath(p, r.name);
    EXPECT_EQ(p, r.joined) << pelorn::ToUtf8(r.path) << " + " << pelorn::ToUtf8(r.name);
  }
}

TEST(Folders, ConvertPathBothDirections) {
  // With toAbsolute 1 the base is put in front of a relative path; with 0 it is taken off an
  // absolute one. Dots are resolved both ways, and the base matches only as whole folder names,
  // which is why "/basement/x" is left alone. The base itself becomes ".".
  struct { const char16_t* path; const char16_t* base; int toAbsolute; const char16_t* result; } rows[] = {
      {u"x/y", u"/base", 1, u"/base/x/y"},
      {u"/abs", u"/base", 1, u"/abs"},
      {u"./x", u"/base/", 1, u"/base/x"},
      {u"../x", u"/base/sub", 1, u"/base/x"},  // may leave the base: it is the caller's text
      {u"", u"/base", 1, u"/base"},
      {u"/base/x/y", u"/base", 0, u"x/y"},
      {u"/base/x/", u"/base/", 0, u"x"},
      {u"/base/./x/../y", u"/base", 0, u"y"},
      {u"/base", u"/base", 0, u"."},
      {u"/basement/x", u"/base", 0, u"/basement/x"},  // outside: stays absolute
      {u"/other/x", u"/base", 0, u"/other/x"},
      {u"rel/x", u"/base", 0, u"rel/x"},
      {u"/x/y", u"/", 0, u"x/y"},
      {u"/x", u"", 0, u"/x"},
  };
  for (const auto& r : rows) {
    std::u16string p = r.path;
    AfxConvertPath(p, r.base, r.toAbsolute);
    EXPECT_EQ(p, r.result) << pelorn::ToUtf8(r.path) << " against " << pelorn::ToUtf8(r.base);
  }
}

TEST(Folders, ChangePathWithEnvExpandsKnownVariablesOnly) {
  setenv("PELORN_T", "v", 1);
  // Must be unset for the rows that expect an unknown variable to stay as written.
  unsetenv("PELORN_NOPE");
  const std::u16string home = U(std::getenv("HOME"));
  // The tilde counts only at the start of the path, and an unfinished form such as "a$" or
  // "${unclosed" is kept literally.
  struct { std::u16string in; std::u16string out; } rows[] = {
      {u"$PELORN_T/a", u"v/a"},       {u"${PELORN_T}x", u"vx"},       {u"%PELORN_T%\\y", u"v\\y"},
      {u"~/d", home + u"/d"},         {u"~", home},                   {u"a~/b", u"a~/b"},
      {u"$PELORN_NOPE/x", u"$PELORN_NOPE/x"}, {u"%PELORN_NOPE%", u"%PELORN_NOPE%"},
      {u"100%", u"100%"},             {u"a$", u"a$"},                 {u"${unclosed", u"${unclosed"},
  };
  for (const auto& r : rows) {
    std::u16string p = r.in;
    ChangePathWithEnv(p);
    EXPECT_EQ(p, r.out) << pelorn::ToUtf8(r.in);
  }
}

TEST(Folders, FileNameRules) {
  // The limit is 255 bytes of UTF-8, not characters: 100 characters of 3 bytes make 300, so the
  // name is cut to 85, which is exactly 255. The renamer is stricter than the check: a tab is
  // valid but still becomes "_". The name with an embedded zero needs its explicit length, or it
  // would end at "a".
  struct { std::u16string name; int valid; std::u16string renamed; } rows[] = {
      {u"a.txt", 1, u"a.txt"},     {u"", 0, u"_"},          {u".", 0, u"_"},
      {u"..", 0, u"__"},           {u"a/b", 0, u"a_b"},     {std::u16string(u"a\0b", 3), 0, u"a_b"},
      {u"tab\tname", 1, u"tab_name"}, {u"\u4e2d\u6587:*?", 1, u"\u4e2d\u6587:*?"},
      {std::u16string(255, u'x'), 1, std::u16string(255, u'x')},
      {std::u16string(256, u'x'), 0, std::u16string(255, u'x')},
      {std::u16string(100, u'\u4e2d'), 0, std::u16string(85, u'\u4e2d')},  // 3 bytes each
  };
  for (const auto& r : rows) {
    EXPECT_EQ(IsValidFileName(r.name), r.valid) << pelorn::ToUtf8(r.name);
    std::u16string n = r.name;
    ZrSmartFileRename(n);
    EXPECT_EQ(n, r.renamed) << pelorn::ToUtf8(r.name);
    // Whatever the input was, a renamed name must pass the check.
    EXPECT_EQ(IsValidFileName(n), 1);
  }
}

TEST(Folders, CreateAndTestFoldersAndFiles) {
  const std::u16string deep = U(Root() + "/a/b/c");
  // The parents a and b do not exist yet, so the single-level call fails.
  EXPECT_EQ(EnsureFolderExist(deep), 0);  // one level only
  EXPECT_EQ(EnsureFolderExistRecursive(deep + u"/"), 1);
  EXPECT_EQ(DoesFolderExist(deep), 1);
  struct stat st;
  ASSERT_EQ(stat((Root() + "/a/b").c_str(), &st), 0);
  // Folders made on the way are open to their owner only.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(EnsureFolderExist(deep), 1);
  const std::u16string file = deep + u"/f.txt";
  WriteTextFile(pelorn::ToUtf8(file), "keep");
  // An existing file counts as success and keeps its content.
  EXPECT_EQ(CreateEmptyFile(file), 1);
  EXPECT_EQ(ReadTextFile(pelorn::ToUtf8(file)), "keep");  // nothing truncated
  EXPECT_EQ(CreateEmptyFile(deep + u"/new"), 1);
  EXPECT_EQ(DoesFileExist(deep + u"/new"), 1);
  EXPECT_EQ(DoesFileExist(deep), 0);
  EXPECT_EQ(DoesFolderExist(file), 0);
  EXPECT_EQ(EnsureFolderExistRecursive(file + u"/x"), 0);  // a file is in the way
}

TEST(Folders, CopyFolderCopiesTreesAndReplacesFiles) {
  WriteTextFile(Root() + "/src/a.txt", "new");
  WriteTextFile(Root() + "/src/sub/b.txt", "b");
  WriteTextFile(Root() + "/dst/a.txt", "old");
  EXPECT_EQ(CopyFolder(U(Root() + "/src"), U(Root() + "/dst")), 1);
  EXPECT_EQ(ReadTextFile(Root() + "/dst/a.txt"), "new");
  EXPECT_EQ(ReadTextFile(Root() + "/dst/sub/b.txt"), "b");
  // The target folder must already exist; the copy does not create it.
  EXPECT_EQ(CopyFolder(U(Root() + "/src"), U(Root() + "/missing")), 0);
}

TEST(Folders, CopyFolderRefusesToCopyIntoItself) {
  WriteTextFile(Root() + "/src/a.txt", "a");
  WriteTextFile(Root() + "/src/sub/b.txt", "b");
  WriteTextFile(Root() + "/srcx/c.txt", "c");  // a name that only starts like the source
  std::filesystem::create_directory_symlink(Root() + "/src/sub", Root() + "/link");
  // These reach the source itself or a folder inside it: directly, through "." and a trailing
  // slash, and through a symbolic link. Comparing the plain text of the paths would miss the last
  // two.
  for (const char* target : {"/src", "/src/sub", "/src/./sub/", "/link"})
    EXPECT_EQ(CopyFolder(U(Root() + "/src"), U(Root() + target)), 0) << target;
  // The refusal comes before anything is written, so no partial copy is left in the source.
  EXPECT_FALSE(std::filesystem::exists(Root() + "/src/sub/sub"));
  EXPECT_FALSE(std::filesystem::exists(Root() + "/src/sub/a.txt"));
  // "/srcx" begins with "/src" but is a sibling, so the copy must go through.
  EXPECT_EQ(CopyFolder(U(Root() + "/src"), U(Root() + "/srcx")), 1);
  EXPECT_EQ(ReadTextFile(Root() + "/srcx/sub/b.txt"), "b");
}

TEST(Folders, EnumFileGivesMatchingFilesInNameOrder) {
  for (const char* n : {"b.qbl", "a.qbl", "c.QBL", "d.txt", "noext", ".a.qbl.lock", ".hidden.qbl"})
    WriteTextFile(Root() + "/e/" + n, "");
  std::filesystem::create_directories(Root() + "/e/folder.qbl");
  struct Seen { std::vector<std::u16string> names; size_t stopAfter = 100; };
  // The context pointer carries the results, as a plain callback cannot capture. Returning 0 stops
  // the listing.
  auto collect = [](const std::u16string& name, void* ctx) {
    auto* seen = static_cast<Seen*>(ctx);
    seen->names.push_back(name);
    return seen->names.size() < seen->stopAfter ? 1 : 0;
  };
  Seen qbl;
  // Only a.qbl and b.qbl match: the extension is case-sensitive, and names starting with a dot and
  // folders are left out.
  EXPECT_EQ(EnumFile(U(Root() + "/e"), u"qbl", collect, &qbl), 2);
  EXPECT_EQ(qbl.names, (std::vector<std::u16string>{u"a.qbl", u"b.qbl"}));
  Seen all;
  // An empty extension takes every visible file: a.qbl, b.qbl, c.QBL, d.txt and noext.
  EXPECT_EQ(EnumFile(U(Root() + "/e"), u"", collect, &all), 5);
  Seen first;
  first.stopAfter = 1;
  // The file at which the callback stops is still counted.
  EXPECT_EQ(EnumFile(U(Root() + "/e"), u"", collect, &first), 1);
  EXPECT_EQ(EnumFile(U(Root() + "/none"), u"", collect, &first), 0);
}

TEST(Folders, ValidFolderPathNormalisesAndOptionallyCreates) {
  setenv("PELORN_T", Root().c_str(), 1);
  std::u16string p = u"  $PELORN_T/x/../logs/ ";
  // Without the create flag a missing folder gives 0, yet the string is already rewritten: spaces
  // trimmed, the variable expanded, "x/.." resolved and the last slash dropped. The next call
  // creates that folder.
  EXPECT_EQ(AfxGetValidFolderPath(p, 0), 0);
  EXPECT_EQ(p, U(Root() + "/logs"));
  EXPECT_EQ(AfxGetValidFolderPath(p, 1), 1);
  EXPECT_EQ(DoesFolderExist(p), 1);
  WriteTextFile(Root() + "/file", "");
  std::u16string f = U(Root() + "/file");
  // A file already has this name, so the create flag cannot help.
  EXPECT_EQ(AfxGetValidFolderPath(f, 1), 0);
  std::u16string empty = u"  ";
  EXPECT_EQ(AfxGetValidFolderPath(empty, 1), 0);
  // A relative path is completed from the current folder, which is set for the whole process.
  std::filesystem::current_path(Root());
  std::u16string rel = u"rel";
  EXPECT_EQ(AfxGetValidFolderPath(rel, 1), 1);
  EXPECT_EQ(rel, U(Root() + "/rel"));
}
