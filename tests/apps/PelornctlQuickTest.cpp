// pelornctl quick, run as a person runs it, in this test's private HOME.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

namespace {

using pelorn::test::RunPelornctlLine;

// Runs the quick subcommands against button set files placed in the folder that the program itself
// looks in. QuickFolder finds that folder and InstallFixture copies a sample there under the name
// the set shall have, since a set is addressed by its file name without ".qbl". Fixtures must be
// in place before the command runs, as the child reads them from disk.
std::string QuickFolder() {
  std::u16string folder;
  AfxGetQuickButtonPath(folder, nullptr);
  return pelorn::ToUtf8(folder);
}

// The target must not exist yet, because copy_file without options throws in that case.
void InstallFixture(const std::string& fixture, const std::string& setName) {
  std::filesystem::copy_file(std::string(PELORN_TEST_DATA_DIR) + "/quick_commands/" + fixture,
                             QuickFolder() + "/" + setName + ".qbl");
}

}  // namespace

TEST(PelornctlQuick, ListsEverySetWithItsButtonCount) {
  InstallFixture("v82.qbl", "main");
  InstallFixture("v59.qbl", "old one");
  const auto run = RunPelornctlLine("quick list");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "main: 3\nold one: 4\n");
}

TEST(PelornctlQuick, ShowsTheButtonsAndUpgradesALegacySet) {
  InstallFixture("v75.qbl", "deploy");
  const auto run = RunPelornctlLine("quick show deploy");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("0\tDeploy\tLaunch application\tC:\\tools\\run.exe\t-v\t2\t0\tRuns it\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\tCopy\tMenu command\tID_EDIT_COPY\t"), std::string::npos);
  // "show" does more than print: reading the file back afterwards finds it saved with the 8.2
  // version.
  EXPECT_NE(pelorn::test::ReadTextFile(QuickFolder() + "/deploy.qbl").find("Version=8.2"),
            std::string::npos);
}

TEST(PelornctlQuick, BadSetNamesFailWithOneLine) {
  // A set file named ".hidden.qbl" exists, but no listing shows such a name.
  pelorn::test::WriteTextFile(QuickFolder() + "/.hidden.qbl", "[Info]\nVersion=8.2\nCount=0\n");
  // The rows cover a path leading out of the folder, an unknown set, missing arguments and names
  // starting with a dot. Each must keep stdout empty, so a script reading it never takes an error
  // for data.
  for (const char* args : {"quick show ../../etc/passwd", "quick show missing", "quick show",
                           "quick", "quick show .hidden", "quick show ."}) {
    const auto run = RunPelornctlLine(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.empty()) << args;
    EXPECT_FALSE(run.err.empty()) << args;
  }
}
