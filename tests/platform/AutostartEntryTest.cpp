// Start with the system: the autostart entry's Exec quoting, and the entry written and
// removed.
#include <gtest/gtest.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <pelorn/platform/AutostartEntry.h>

#include "support/TestEnvironment.h"

namespace {
TEST(AutostartEntry, ExecArgumentsAreQuotedByTheDesktopEntryRules) {
  const struct {
    const char* argument;
    const char* quoted;
  } cases[] = {
      {"/usr/bin/pelorn", "/usr/bin/pelorn"},
      {"/opt/My Apps/pelorn", "\"/opt/My Apps/pelorn\""},
      {"/opt/a\"b", "\"/opt/a\\\"b\""},
      {"/opt/$HOME/`x`", "\"/opt/\\$HOME/\\`x\\`\""},
      {"/opt/back\\slash", "\"/opt/back\\\\slash\""},
      {"/opt/100%/pelorn", "/opt/100%%/pelorn"},
      {"/opt/it's", "\"/opt/it's\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(pelorn::QuoteDesktopExecArgument(c.argument), c.quoted) << c.argument;
}

// The program an entry starts, read as a desktop environment reads it: the key file's
// string value, then its Exec word split by the same double-quote rules as the shell's.
std::string StartedProgram(const std::string& entry) {
  GKeyFile* file = g_key_file_new();
  EXPECT_TRUE(g_key_file_load_from_data(file, entry.data(), entry.size(), G_KEY_FILE_NONE, nullptr));
  char* exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr);
  char* type = g_key_file_get_string(file, "Desktop Entry", "Type", nullptr);
  EXPECT_STREQ(type, "Application");
  int argc = 0;
  char** argv = nullptr;
  std::string program;
  if (exec && g_shell_parse_argv(exec, &argc, &argv, nullptr) && argc == 1) program = argv[0];
  g_strfreev(argv);
  g_free(exec);
  g_free(type);
  g_key_file_free(file);
  return program;
}

TEST(AutostartEntry, EntryStartsExactlyTheProgramGiven) {
  for (const char* path : {"/usr/bin/pelorn", "/home/ann/My Programs/pelorn", "/opt/we\"ird $dir/back\\slash/p",
                           "/opt/tab\there/p;rm -rf ~"}) {
    EXPECT_EQ(StartedProgram(pelorn::FormatAutostartEntry(path)), path);
  }
}

TEST(AutostartEntry, WrittenUnderTheConfigFolderAndRemoved) {
  const std::string expected = std::string(std::getenv("XDG_CONFIG_HOME")) + "/autostart/pelorn.desktop";
  ASSERT_EQ(pelorn::AutostartEntryPath(), expected);
  ASSERT_TRUE(pelorn::WriteAutostartEntry("/usr/local/bin/pelorn demo"));
  EXPECT_EQ(StartedProgram(pelorn::test::ReadTextFile(expected)), "/usr/local/bin/pelorn demo");
  // Written again (the program moved): replaced, not doubled.
  ASSERT_TRUE(pelorn::WriteAutostartEntry("/usr/bin/pelorn"));
  EXPECT_EQ(StartedProgram(pelorn::test::ReadTextFile(expected)), "/usr/bin/pelorn");
  EXPECT_TRUE(pelorn::RemoveAutostartEntry());
  struct stat st{};
  EXPECT_NE(stat(expected.c_str(), &st), 0);
  // Removing what is not there is not a failure.
  EXPECT_TRUE(pelorn::RemoveAutostartEntry());
}

// A desktop entry holds UTF-8 only: a program path of other bytes is refused with the
// reason, never written as an entry without its Exec line.
TEST(AutostartEntry, AProgramPathThatIsNotUtf8IsRefusedWithTheReason) {
  const std::string expected = std::string(std::getenv("XDG_CONFIG_HOME")) + "/autostart/pelorn.desktop";
  ASSERT_TRUE(pelorn::WriteAutostartEntry("/usr/bin/pelorn"));
  std::string why;
  EXPECT_FALSE(pelorn::WriteAutostartEntry("/opt/caf\xe9/pelorn", &why));
  EXPECT_EQ(why, "the program's path is not UTF-8 text, which a desktop entry cannot hold");
  EXPECT_EQ(StartedProgram(pelorn::test::ReadTextFile(expected)), "/usr/bin/pelorn");
}

// Another user links the entry to the user's ~/.profile in an autostart folder anyone may
// write: the entry is refused with that reason and the file linked to keeps its content.
TEST(AutostartEntry, ALinkAnotherUserPlantedInTheFolderIsRefusedWithTheReason) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a link of another user";
  const std::string folder = std::string(std::getenv("XDG_CONFIG_HOME")) + "/autostart";
  const std::string profile = pelorn::test::WriteTextFile(pelorn::test::TestRoot() + "/profile", "PATH=/bin\n");
  mkdir(folder.c_str(), 0777);
  chmod(folder.c_str(), 0777);
  const std::string entry = folder + "/pelorn.desktop";
  ASSERT_EQ(symlink(profile.c_str(), entry.c_str()), 0);
  ASSERT_EQ(lchown(entry.c_str(), 4242, 4242), 0);
  std::string why;
  EXPECT_FALSE(pelorn::WriteAutostartEntry("/usr/bin/pelorn", &why));
  EXPECT_EQ(why, "it is a link made by another user (uid 4242)");
  EXPECT_EQ(pelorn::test::ReadTextFile(profile), "PATH=/bin\n");
  unlink(entry.c_str());
}

TEST(AutostartEntry, RunningProgramIsThisTest) {
  const std::string self = pelorn::RunningProgramPath();
  EXPECT_NE(self.find("pelorn_platform_tests"), std::string::npos) << self;
}
}  // namespace
