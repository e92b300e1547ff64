// pelornctl ls and ignore with good and bad input.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/Text.h>

#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

using pelorn::test::RunPelornctl;

namespace {

// Fills one folder for the listing tests. Only file10.txt has content, ten bytes, which the size
// column is checked against. The names are picked so that plain text order and number order
// differ: as text file10.txt comes before file2.txt, by number after it.
std::string MakeFolder() {
  const std::string folder = pelorn::test::TestRoot() + "/remote";
  pelorn::test::WriteTextFile(folder + "/file10.txt", "0123456789");
  pelorn::test::WriteTextFile(folder + "/file2.txt", "");
  pelorn::test::WriteTextFile(folder + "/.profile", "");
  pelorn::test::WriteTextFile(folder + "/main.o", "");
  // Docs is not created by a call of its own; it comes into being as the parent of x, so this has
  // to precede the chmod.
  pelorn::test::WriteTextFile(folder + "/Docs/x", "");
  // Set explicitly so that the umask of the test run has no say; 0750 on a folder is the
  // drwxr-x--- that the listing must show.
  chmod((folder + "/Docs").c_str(), 0750);
  return folder;
}

// The name column of every line.
std::string Names(const std::string& out) {
  std::string names;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    // A blank follows each name, the last one too, which is why the expected texts end in a blank.
    names += out.substr(start, out.find('\t', start) - start) + " ";
    start = end + 1;
  }
  return names;
}

TEST(PelornctlLs, ListsAsThePaneDoes) {
  const std::string folder = MakeFolder();
  // The pattern is stored by one run and applied by the next, so the listing below means nothing
  // unless this succeeded.
  ASSERT_EQ(RunPelornctl({"ignore", "add", "\\.o$"}).status, 0);
  auto result = RunPelornctl({"ls", folder});
  ASSERT_EQ(result.status, 0) << result.err;
  // The folder leads, 2 sorts before 10, and main.o is gone because it matches the stored pattern.
  EXPECT_EQ(Names(result.out), "Docs .profile file2.txt file10.txt ");
  EXPECT_NE(result.out.find("file10.txt\t10 Bytes\t"), std::string::npos);
  EXPECT_NE(result.out.find("\tdrwxr-x---\t"), std::string::npos);
  // --all brings main.o back although the pattern is still stored, and desc turns the whole order
  // round, so the folder comes last.
  result = RunPelornctl({"ls", "--sort", "name:desc", "--all", folder});
  EXPECT_EQ(Names(result.out), "main.o file10.txt file2.txt .profile Docs ");
  result = RunPelornctl({"ls", "--sort", "size", folder});
  EXPECT_EQ(result.status, 0);
  // Two of the listed files are empty, so size alone does not settle their order; just the
  // folder's place at the front is checked.
  EXPECT_EQ(Names(result.out).substr(0, 5), "Docs ");
}

// Names that would act on the terminal or reorder the line are shown as escapes, and a
// backslash as two, so an escape in a listing is always one ls made.
TEST(PelornctlLs, NamesThatActOnTheTerminalAreShownAsEscapes) {
  const std::string folder = pelorn::test::TestRoot() + "/odd";
  std::filesystem::create_directories(folder);
  // The literals are split after some hex escapes because \x takes in as many hex digits as
  // follow: unsplit, the 2 of "2J" or the first e of "exe" would join the escape. The bytes c2 9b
  // are U+009B, e2 80 ae U+202E.
  const struct {
    std::string name, shown;
  } cases[] = {
      {"back\\x41slash", "back\\\\x41slash"},
      {"csi\xc2\x9b" "2J", "csi\\u009b2J"},
      {"txt.\xe2\x80\xae" "exe", "txt.\\u202eexe"},
      {"iso\xe2\x81\xa6late\xe2\x81\xa9", "iso\\u2066late\\u2069"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},  // an ordinary letter stays as it is
  };
  for (const auto& c : cases) pelorn::test::WriteTextFile(folder + "/" + c.name, "");
  const auto result = RunPelornctl({"ls", "--all", folder});
  ASSERT_EQ(result.status, 0) << result.err;
  // With a newline put in front, the first name too stands between "\n" and "\t", so each search
  // matches a whole name and not the tail of a longer one.
  const std::string lines = "\n" + result.out;
  for (const auto& c : cases) EXPECT_NE(lines.find("\n" + c.shown + "\t"), std::string::npos) << c.shown << "\n" << result.out;
}

TEST(PelornctlLs, BadInputIsRefused) {
  const std::string folder = MakeFolder();
  // The order counts: "entries: none" for remove 0 holds only if the two refused adds before it
  // stored nothing.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"ls", folder + "/none"}, "cannot list"},
      {{"ls", "--sort", "colour", folder}, "--sort takes"},
      {{"ls", "--sort", "name:up", folder}, "--sort takes"},
      {{"ignore", "add", "   "}, "the pattern is empty"},
      {{"ignore", "add", "[unbalanced"}, "does not compile"},
      {{"ignore", "remove", "0"}, "no ignore entry 0 (entries: none)"},
      {{"ignore", "remove", "-1"}, "no ignore entry"},
  };
  for (const auto& c : cases) {
    const auto result = RunPelornctl(c.args);
    EXPECT_EQ(result.status, 2) << c.args[0] << " " << c.args[1];
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  // The length is given because the text starts with a NUL, and without it the string would be
  // empty.
  pelorn::test::WriteTextFile(pelorn::ToUtf8(pelorn::IgnoreFilePath()), std::string("\0\1\2", 3));
  EXPECT_EQ(RunPelornctl({"ignore", "list"}).status, 2);
  // A bad ignore file stops ls as well; it does not list as if there were no patterns.
  EXPECT_EQ(RunPelornctl({"ls", folder}).status, 2);
  // A FIFO as the ignore file: refused without waiting for a writer.
  const std::string ignoreFile = pelorn::ToUtf8(pelorn::IgnoreFilePath());
  // mkfifo fails on a path that exists, so the file written above has to go first.
  std::remove(ignoreFile.c_str());
  ASSERT_EQ(mkfifo(ignoreFile.c_str(), 0600), 0);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"ignore", "list"},
                                               {"ignore", "add", "x"}, {"ls", folder}}) {
    const auto result = RunPelornctl(args);
    EXPECT_EQ(result.status, 2) << args[0];
    EXPECT_NE(result.err.find("it is a FIFO, not a regular file"), std::string::npos) << result.err;
  }
  std::remove(ignoreFile.c_str());
}

TEST(PelornctlIgnore, AddListRemoveAndTest) {
  ASSERT_EQ(RunPelornctl({"ignore", "add", "tmp"}).status, 0);
  ASSERT_EQ(RunPelornctl({"ignore", "add", "--case-sensitive", "~$"}).status, 0);
  auto result = RunPelornctl({"ignore", "list"});
  EXPECT_EQ(result.out, "0\ttmp\tN\tN\n1\t~$\tN\tY\n");
  // "tmp" was added without --case-sensitive and so hides TMP.txt; "~$" is a regular expression
  // that needs the tilde at the end of the name.
  result = RunPelornctl({"ignore", "test", "TMP.txt", "notes~", "keep.c"});
  EXPECT_EQ(result.out, "TMP.txt\thidden by 0: tmp\nnotes~\thidden by 1: ~$\nkeep.c\tlisted\n");
  EXPECT_EQ(RunPelornctl({"ignore", "remove", "0"}).status, 0);
  // Entries are numbered by position: with entry 0 removed, the former 1 becomes 0.
  EXPECT_EQ(RunPelornctl({"ignore", "list"}).out, "0\t~$\tN\tY\n");
}

}  // namespace
