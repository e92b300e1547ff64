// pelornctl keymap sheet: a key map with a key bound twice (two spellings of one key) and a
// kept-out key, as text and as an HTML page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

using namespace pelorn::test;

namespace {

// Runs the keymap sheet command as a separate program and compares its report with a key map
// chosen by the test. The command is given no input path, so WriteKeymap has to put the text at
// the custom key map path before the run; leaving that step out makes the command fall back on its
// defaults. One shared sample feeds both the text report and the HTML page, so the two outputs are
// judged on the same five bindings.
void WriteKeymap(const std::string& content) {
  std::u16string path;
  AfxGetCustomKeyMapFilePath(path);
  WriteTextFile(pelorn::ToUtf8(path), content);
}

// The digit in brackets decides the group a binding is listed in: 0 under "Menu command", 1 under
// "Send text", 2 under "Run script". A "|" parts the script path from its parameters. The echo
// text carries <, >, & and quotes on purpose, as the HTML test looks for each of them in escaped
// form.
const char kKeymap[] =
    "[Info]\nVersion=8.1\n[KeyMap]\n"
    "Ctrl+Shift+C=[0]ID_EDIT_COPY\n"
    "Ctrl+Shift+A=[0]ID_EDIT_SELECT_ALL\n"
    "Shift+Ctrl+A=[1]echo <b>&\"x\"\n"
    "Delete=[0]ID_EDIT_CLEAR_SCREEN\n"
    "F5=[2]/opt/tools/x.sh|--fast\n";

}  // namespace

TEST(PelornctlKeymapSheet, TextGroupsByFunctionAndMarksKeptOutAndDoubleKeys) {
  WriteKeymap(kKeymap);
  const ProgramResult r = RunPelornctlLine("keymap sheet");
  ASSERT_EQ(r.status, 0) << r.err;
  // The final 2 counts bindings, not keys: one key, spelled in two ways, is bound in two groups
  // and marked in both.
  EXPECT_EQ(r.out,
            "Menu command\n"
            "  Ctrl+Shift+C  Edit: Copy\n"
            "  Ctrl+Shift+A  Edit: Select All        [bound twice]\n"
            "  Delete        Edit: Clear Screen      [kept out of the table: the host handles this key]\n"
            "Send text\n"
            "  Ctrl+Shift+A  echo <b>&\"x\"            [bound twice]\n"
            "Run script\n"
            "  F5            /opt/tools/x.sh --fast\n"
            "5 bindings, 1 kept out of the table, 2 on a key bound twice\n");
}

TEST(PelornctlKeymapSheet, WithoutAKeyMapTheDefaultAcceleratorsAreListed) {
  const ProgramResult r = RunPelornctlLine("keymap sheet");
  ASSERT_EQ(r.status, 0) << r.err;
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(r.out.rfind("Menu command\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\n  Ctrl+Shift+C  "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" kept out of the table, 0 on a key bound twice\n"), std::string::npos);
}

TEST(PelornctlKeymapSheet, HtmlPageEscapesEveryTextAndHasASearchBox) {
  WriteKeymap(kKeymap);
  const std::string page = TestRoot() + "/keys.html";
  const ProgramResult r = RunPelornctlLine("keymap sheet --html '" + page + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "wrote 5 bindings to " + page + "\n");
  const std::string html = ReadTextFile(page);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(html.find("<input type=\"search\""), std::string::npos);
  EXPECT_NE(html.find("<td>echo &lt;b&gt;&amp;&quot;x&quot;</td>"), std::string::npos) << html;
  EXPECT_EQ(html.find("<b>&"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"key\">F5</td><td>/opt/tools/x.sh</td><td>--fast</td>"),
            std::string::npos);
  EXPECT_NE(html.find("<h2>Run script</h2>"), std::string::npos);
  // Self-contained: nothing loaded from elsewhere.
  EXPECT_EQ(html.find("src="), std::string::npos);
  EXPECT_EQ(html.find("href="), std::string::npos);

  // The folder is absent, so the page cannot be created.
  const ProgramResult bad = RunPelornctlLine("keymap sheet --html /nonexistent/dir/keys.html");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "pelornctl: cannot write \"/nonexistent/dir/keys.html\"\n");
}
