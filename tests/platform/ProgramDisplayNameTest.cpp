// The name of a text editor program: its desktop entry's Name, else its whole base name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include <pelorn/platform/ProgramDisplayName.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

namespace {
// Writes a small script under the test root's bin folder, marks it executable for everyone and
// returns its full path.
std::string MakeProgram(const std::string& name) {
  const std::string path = pelorn::test::TestRoot() + "/bin/" + name;
  pelorn::test::WriteTextFile(path, "#!/bin/sh\n");
  chmod(path.c_str(), 0755);
  return path;
}

TEST(ProgramDisplayName, DesktopEntryNameElseWholeBaseName) {
  const std::string editor = MakeProgram("fancy-edit");
  const std::string other = MakeProgram("nvim.appimage");
  const std::string apps = std::string(std::getenv("XDG_DATA_HOME")) + "/applications/";
  // Exec holds the quoted path followed by %F, so the entry matches only if the quotes and the
  // field code are kept out of the comparison.
  pelorn::test::WriteTextFile(apps + "fancy.desktop",
                              "[Desktop Entry]\nType=Application\nName=Fancy Editor\nName[de]=Schicker Editor\n"
                              "Exec=\"" + editor + "\" %F\n");
  // A file without a group header sits beside the good entry and must not spoil the lookup.
  pelorn::test::WriteTextFile(apps + "broken.desktop", "not a desktop entry\n");
  EXPECT_EQ(pelorn::ProgramDisplayName(pelorn::FromUtf8(editor)), u"Fancy Editor");
  EXPECT_EQ(pelorn::ProgramDisplayName(pelorn::FromUtf8(other)), u"nvim.appimage");
  // This path does not exist, and its leading dot stays in the name.
  EXPECT_EQ(pelorn::ProgramDisplayName(u"/no/such/.hidden-editor"), u".hidden-editor");
}
}  // namespace
