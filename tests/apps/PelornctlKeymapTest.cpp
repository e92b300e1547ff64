// pelornctl keymap, run as a person runs it, in this test's private HOME.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "support/TestEnvironment.h"

namespace {

// Runs the keymap subcommands through the shell against a real key map file and judges them by
// exit status, printed text and what the file holds afterwards. KeymapFile gives the path that the
// tests seed or read back, while RunKeymapCommand catches both output streams in a file under the
// test root. State passes from one command to the next only through the key map file, so the order
// of commands inside a test matters.
std::string KeymapFile() {
  std::u16string path;
  AfxGetCustomKeyMapFilePath(path);
  return pelorn::ToUtf8(path);
}

// Runs pelornctl with `args`; its exit status, and stdout and stderr together in `output`.
int RunKeymapCommand(const std::string& args, std::string& output) {
  // The same file is overwritten by each run, so the output must be read before the next command
  // starts.
  const std::string outFile = pelorn::test::TestRoot() + "/keymap-output.txt";
  // The shell splits the arguments, which is why the callers can use quotes and $(printf ...) in
  // them.
  const int raw = std::system((std::string(PELORN_BINARY_DIR) + "/apps/pelornctl keymap " +
                               args + " >" + outFile + " 2>&1")
                                  .c_str());
  output = pelorn::test::ReadTextFile(outFile);
  // The raw value is a wait status, not an exit code; on Linux an exit with 2 arrives as 512. The
  // -1 equals none of the expected statuses, so an abnormal end fails the comparison.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

TEST(PelornctlKeymap, EditsListsAndChecksTheKeyMapFile) {
  // The steps build on each other and cannot be reordered freely: a "list" row expects bindings
  // stored by earlier "set" rows, and "check" must still find 0 problems after all of them. The
  // text searched for is only a part of the output, which is stdout and stderr together.
  struct Step {
    const char* args;
    int status;
    const char* outputHas;
  } steps[] = {
      {"list", 0, "Ctrl+Shift+C\tMenu command\t"},
      {"set shift+ctrl+F2 --function text 'cd /; ls'", 0, "Ctrl+Shift+F2=[1]cd /; ls;"},
      {"set Alt+A --function app -- /usr/bin/xterm -e top", 0, "Alt+A=[3]/usr/bin/xterm|-e top"},
      {"set Ctrl+Shift+X ID_EDIT_COPY -d 'copy it'", 0, "Ctrl+Shift+X=[0]ID_EDIT_COPY;copy it"},
      {"list", 0, "Ctrl+Shift+F2\tSend text\tcd /; ls\t\t\n"},
      {"list", 0, "Ctrl+Shift+X\tMenu command\tEdit: Copy\t\tcopy it\n"},
      // Line breaks are stored as the four characters \r\n.
      {"set F8 --function text \"$(printf 'ls\\npwd')\" -d \"$(printf 'two\\nlines')\"", 0,
       "F8=[1]ls\\r\\npwd;two\\r\\nlines"},
      {"list", 0, "F8\tSend text\tls\\r\\npwd\t\ttwo\\nlines\n"},
      {"check", 0, " 0 problems"},
      // Bad input changes nothing.
      {"set Ctrl+a ID_EDIT_COPY", 2, "\"Ctrl+a\" is not a key combination"},
      {"set F5 ID_NO_SUCH", 2, "no command is named \"ID_NO_SUCH\""},
      {"set F5 --function nine x", 2, "unknown function \"nine\""},
      {"set F5 ID_EDIT_COPY extra", 2, "only scripts and programs take parameters"},
      // A ";" would start the description, a "|" the parameters, when read back.
      {"set F5 ID_EDIT_COPY -d 'a;b'", 2, "a description cannot hold \";\""},
      {"set F5 --function script '/a|b' quiet", 2, "cannot hold \"|\""},
      {"check --file /nonexistent/file.ckm", 2, "no such file"},
      {"reset", 0, "seeded with"},
  };
  for (const auto& step : steps) {
    std::string output;
    EXPECT_EQ(RunKeymapCommand(step.args, output), step.status) << step.args << "\n" << output;
    EXPECT_NE(output.find(step.outputHas), std::string::npos) << step.args << "\n" << output;
  }
  // The last step was "reset", so a binding made by an earlier step has to be gone from the file.
  EXPECT_EQ(pelorn::test::ReadTextFile(KeymapFile()).find("Ctrl+Shift+X"), std::string::npos);
}

TEST(PelornctlKeymap, CheckExitsWithOneWhenTheFileHasProblems) {
  pelorn::test::WriteTextFile(KeymapFile(),
                              "[KeyMap]\nCtrl+A=[0]ID_EDIT_COPY\nctrl+A=[0]ID_EDIT_PASTE\n"
                              "Delete=[0]ID_EDIT_PASTE\n");
  std::string output;
  EXPECT_EQ(RunKeymapCommand("check", output), 1);
  EXPECT_NE(output.find(":3: ctrl+A: same key text as line 2"), std::string::npos) << output;
  EXPECT_NE(output.find(":4: Delete: note:"), std::string::npos) << output;
  EXPECT_NE(output.find("3 bindings, 1 problem\n"), std::string::npos) << output;

  // Text without the expected section is a problem found by "check", status 1, and not a failure
  // to read, status 2.
  pelorn::test::WriteTextFile(KeymapFile(), "root:x:0:0:root:/root:/bin/sh\n[Info]\nVersion=5.9\n");
  EXPECT_EQ(RunKeymapCommand("check", output), 1);
  EXPECT_NE(output.find(": no [KeyMap] section"), std::string::npos) << output;

  // Adding the character '\0' puts a real NUL byte in the file; inside a plain literal it would
  // end the string.
  pelorn::test::WriteTextFile(KeymapFile(), std::string("[KeyMap]\n") + '\0');
  EXPECT_EQ(RunKeymapCommand("list", output), 2);
  EXPECT_NE(output.find("cannot be read"), std::string::npos) << output;
  EXPECT_EQ(RunKeymapCommand("set F5 ID_EDIT_COPY", output), 2);
  // A file that cannot be read must not be replaced by "set": its bytes are the same as before,
  // NUL included.
  EXPECT_EQ(pelorn::test::ReadTextFile(KeymapFile()), std::string("[KeyMap]\n") + '\0');
}

TEST(PelornctlKeymap, SetReplacesEveryBindingOfTheKeyWhateverItsSpelling) {
  // The old binding uses the other order of modifiers, so a plain text comparison with the new key
  // would miss it and leave two bindings for one key.
  pelorn::test::WriteTextFile(KeymapFile(),
                              "[KeyMap]\nShift+Ctrl+F2=[0]ID_EDIT_PASTE\nF3=[1]x\n"
                              "[Info]\nVersion=8.1\n");
  std::string output;
  ASSERT_EQ(RunKeymapCommand("set Ctrl+Shift+F2 ID_EDIT_COPY", output), 0) << output;
  const std::string text = pelorn::test::ReadTextFile(KeymapFile());
  EXPECT_EQ(text.find("Shift+Ctrl+F2"), std::string::npos) << text;
  // Bindings of other keys survive the rewrite.
  EXPECT_NE(text.find("F3=[1]x"), std::string::npos) << text;
  // Status 0 also shows that no duplicate of the key was left behind.
  EXPECT_EQ(RunKeymapCommand("check", output), 0) << output;
  EXPECT_EQ(RunKeymapCommand("list", output), 0);
  EXPECT_NE(output.find("Ctrl+Shift+F2\tMenu command\tEdit: Copy\t"), std::string::npos)
      << output;
}
