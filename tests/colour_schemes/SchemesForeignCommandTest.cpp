// pelornctl schemes with other terminals' formats and the contrast check, run as a person
// runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SchemeTestSupport.h"
#include "support/RunPelornctl.h"

using namespace pelorn::test;
namespace fs = std::filesystem;

namespace {

// The path is quoted because the whole command line goes through the shell.
std::string Fixture(const std::string& name) { return "'" + SchemeFixture(name) + "'"; }

// The line of `schemes list` for one scheme (without its line end), or "".
std::string ListLine(const std::string& name) {
  // The line feed before the name and the tab after it make the match exact, so "XTerm" does not
  // find "XTerm (2)". The result starts one past that line feed and stops before the next: with
  // line feeds at 10 and 40 it is the 29 characters from 11 to 39.
  const std::string out = RunPelornctlLine("schemes list").out;
  const size_t at = out.find("\n" + name + "\t");
  if (at == std::string::npos) return "";
  return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

// The colours are in the order of the listing: text, bold text, background, then palette 0 to 15.
const std::string kHarbour = "c8d0d8 ffffff 101820 000000 cc3333 33aa44 ccaa22 3366cc aa44bb "
                             "22aabb c0c0c0 606060 ff5555 55dd66 ffdd44 6699ff dd77ee 55ddee f8f8f8";

}  // namespace

TEST(SchemesForeignCommand, ImportTellsTheFormatFromTheContent) {
  // The X resources fixture under a name that says nothing about its format.
  fs::copy_file(SchemeFixture("harbour.Xresources"),
                TestRoot() + "/harbour.txt");
  const ProgramResult r = RunPelornctlLine("schemes import '" + TestRoot() + "/harbour.txt'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The scheme is called "harbour" after the copied file, as the .txt name gives the import
  // nothing else to go by.
  EXPECT_EQ(r.out, "imported 1 scheme(s), the last \"harbour\"\n");
  EXPECT_EQ(ListLine("harbour"), "harbour\t" + kHarbour);

  // Here the name comes from inside the file: "Harbour Base" and not "harbour".
  const ProgramResult yaml = RunPelornctlLine("schemes import " + Fixture("harbour.yaml"));
  EXPECT_EQ(yaml.out, "imported 1 scheme(s), the last \"Harbour Base\"\n");
  EXPECT_EQ(RunPelornctlLine("schemes import " + Fixture("settings.json")).out,
            "imported 2 scheme(s), the last \"settings 2\"\n");
  // Taken names follow --on-conflict as for export files (the default skips).
  EXPECT_EQ(RunPelornctlLine("schemes import " + Fixture("harbour.colorscheme")).out,
            "imported 0 scheme(s)\n");
  // The same file that was just skipped is now imported beside the scheme that holds its name.
  EXPECT_EQ(RunPelornctlLine("schemes import " + Fixture("harbour.colorscheme") +
                             " --on-conflict rename").out,
            "imported 1 scheme(s), the last \"Harbour Night (2)\"\n");
}

TEST(SchemesForeignCommand, RefusedFilesGiveOneLineAndChangeNothing) {
  WriteTextFile(TestRoot() + "/notes.txt", "shopping: milk\n");
  // Valid JSON with a name and a text colour but no background, so it is the content that is
  // refused and not the syntax.
  WriteTextFile(TestRoot() + "/short.json", R"({"name": "Short", "foreground": "#fff"})");
  // Some cases use good files: harbour.json is refused when --format names another format, and an
  // X resources export takes one scheme only, whereas JSON can hold several.
  const char* cases[] = {
      "schemes import '%ROOT%/notes.txt'",
      "schemes import '%ROOT%/short.json'",
      "schemes import '%ROOT%/missing.itermcolors'",
      "schemes import %DATA%harbour.json' --format konsole",
      "schemes import %DATA%harbour.json' --format yaml",
      "schemes export --format toml '%ROOT%/x' XTerm",
      "schemes export --format xresources '%ROOT%/x' XTerm 'New White'",
      "schemes export --format json '%ROOT%/x' Nope",
      "schemes check Nope",
  };
  RunPelornctlLine("schemes list");  // the first run fills the folder
  const std::string before = RunPelornctlLine("schemes list").out;
  for (const char* line : cases) {
    // The value of %DATA% brings the opening quote and each case supplies the closing one, so
    // %DATA%harbour.json' becomes one quoted path.
    const std::string args =
        Substituted(line, {{"%ROOT%", TestRoot()}, {"%DATA%", "'" + SchemeFixture("")}});
    SCOPED_TRACE(args);
    const ProgramResult r = RunPelornctlLine(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // A result of 0 from rfind with start 0 means that the text begins with the program's name.
    EXPECT_EQ(r.err.rfind("pelornctl: ", 0), 0u) << r.err;
  }
  EXPECT_FALSE(fs::exists(TestRoot() + "/x"));
  EXPECT_EQ(RunPelornctlLine("schemes list").out, before);
  // The loop checks only the form of the message; this run checks that it names the missing
  // colour.
  EXPECT_NE(RunPelornctlLine("schemes import '" + TestRoot() + "/short.json'").err.find("has no background colour"),
            std::string::npos);
}

TEST(SchemesForeignCommand, ExportsReadBackAsTheSameColours) {
  const std::string xres = TestRoot() + "/xterm.Xresources";
  const ProgramResult r = RunPelornctlLine("schemes export --format xresources '" + xres + "' XTerm");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "exported 1 scheme(s) to " + xres + "\n");
  // The name color4 is palette 4, the fifth of the sixteen palette colours in the listing.
  EXPECT_NE(ReadTextFile(xres).find("*.color4: #1e90f5\n"), std::string::npos);
  // The name comes back too, so the copy is a taken name.
  EXPECT_EQ(RunPelornctlLine("schemes import '" + xres + "' --on-conflict rename").out,
            "imported 1 scheme(s), the last \"XTerm (2)\"\n");
  // Cutting off the name leaves the tab and the 19 colours, which must follow the copy's name
  // unchanged.
  const std::string xtermColours = ListLine("XTerm").substr(std::string("XTerm").size());
  EXPECT_EQ(ListLine("XTerm (2)"), "XTerm (2)" + xtermColours);

  const std::string json = TestRoot() + "/two.json";
  // As with the native format, a scheme named twice is exported once.
  ASSERT_EQ(RunPelornctlLine("schemes export --format json '" + json + "' XTerm 'New Black' XTerm").out,
            "exported 2 scheme(s) to " + json + "\n");
  EXPECT_EQ(RunPelornctlLine("schemes import '" + json + "' --on-conflict rename").out,
            "imported 2 scheme(s), the last \"New Black (2)\"\n");
  // The JSON format has no bold colour: bold comes back as the text colour (f2f2f2).
  EXPECT_EQ(ListLine("New Black (2)"),
            "New Black (2)\tf2f2f2 f2f2f2 242424 36342e a56434 008000 999606 4646ff 7b5175 00a2c4 "
            "cfd8d3 535755 cf9e72 1cc470 e2e234 6f6ff4 a97ead 50ebfc eceeee");
}

TEST(SchemesForeignCommand, CheckPrintsTheTableAndFailsOnHardToReadText) {
  const ProgramResult good = RunPelornctlLine("schemes check 'Black on White'");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_NE(good.out.find("Black on White: background ffffff\n"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("\n  text          000000  21.00:1\n"), std::string::npos) << good.out;
  // Every palette colour of that scheme is black: all readable.
  EXPECT_EQ(good.out.find("hard to read"), std::string::npos) << good.out;

  // Light grey text on white (2.32:1), a mid grey bold text (4.47:1).
  std::string scheme = "*.foreground: #aaaaaa\n*.colorBD: #777777\n*.background: #ffffff\n";
  // Black on white is 21:1 for all sixteen palette colours, which leaves text and bold text as the
  // only weak rows.
  for (int i = 0; i < 16; ++i) scheme += "*.color" + std::to_string(i) + ": #000000\n";
  WriteTextFile(TestRoot() + "/pale.Xresources", scheme);
  ASSERT_EQ(RunPelornctlLine("schemes import '" + TestRoot() + "/pale.Xresources'").status, 0);
  const ProgramResult pale = RunPelornctlLine("schemes check pale XTerm");
  // Status 1 means that the check ran and found hard to read text, unlike status 2 for a scheme
  // that does not exist.
  EXPECT_EQ(pale.status, 1);
  EXPECT_NE(pale.out.find("\n  text          aaaaaa   2.32:1  hard to read (under 3:1)\n"),
            std::string::npos) << pale.out;
  // The ratio is cut and not rounded: 4.478 prints as 4.47. A value just under a limit, such as
  // 2.996, is thus never shown as the limit itself.
  EXPECT_NE(pale.out.find("\n  text(bold)    777777   4.47:1  low (under 4.5:1)\n"),
            std::string::npos) << pale.out;
  EXPECT_NE(pale.out.find("XTerm: background 000000\n"), std::string::npos);
  // Only text and bold text count here. XTerm's palette 0 is black on its black background, 1:1,
  // and still the total is one scheme, the pale one.
  EXPECT_NE(pale.out.find("1 scheme(s) with text or bold text under 3:1\n"), std::string::npos);
}
