// pelornctl search, engines and fonts as a person runs them: output and exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/RunPelornctl.h"
#include "support/TestEnvironment.h"

using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

using Result = pelorn::test::ProgramResult;
using pelorn::test::RunPelornctlLine;

}  // namespace

// Checks what the search, engines and fonts commands print and which exit status they give, with
// the environment and configuration files prepared by each test. Settings reach the child program
// through inherited variables or files below the test root, so they have to be in place before the
// run. Status 2 stands for bad input, while status 1 is expected when the font configuration
// cannot be loaded.
TEST(PelornctlSearch, PrintsTheAddressOfTheDefaultOrTheNamedEngine) {
  // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed to keep the caller's
  // locale out of the result.
  setenv("LANG", "en_US.UTF-8", 1);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // The two bytes C3 A9 are one accented letter in UTF-8 and become %C3%A9. Separate arguments are
  // joined by a blank, written as %20.
  Result r = RunPelornctlLine("search 'caf\xC3\xA9' au lait");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "https://www.google.com/search?q=caf%C3%A9%20au%20lait\n");
  // The engine is stored as "Bing", so the name is matched without regard to case.
  r = RunPelornctlLine("search --engine BING x");
  EXPECT_EQ(r.out, "https://www.bing.com/search?q=x\n");
  r = RunPelornctlLine("engines list");
  EXPECT_EQ(r.out,
            "Google: https://www.google.com/search?q=%s (default)\n"
            "Bing: https://www.bing.com/search?q=%s\n");
}

TEST(PelornctlSearch, AControlCharacterOfTheAddressIsShownAsEscape) {
  // With PercentEncoding=0 the search term goes into the address as it is, so its tab reaches the
  // printing step and must come out as \x09. The doubled backslashes in these literals make \x1b
  // four plain characters, both in the settings file and in the expected output.
  WriteTextFile(TestRoot() + "/home/.config/Pelorn/Pelorn.ini",
                "[SearchEngineList]\nCount=1\nDefaultSearchEngine=0\nSearchEngine0.Name=Raw\n"
                "SearchEngine0.Query=\"https://raw.example/\\x1b[2J?q=%s\"\n"
                "SearchEngine0.PercentEncoding=0\n");
  const Result r = RunPelornctlLine("search \"$(printf 'a\\tb')\"");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "https://raw.example/\\x1b[2J?q=a\\x09b\n");
}

TEST(PelornctlSearch, BadInputEndsWithStatusTwo) {
  // The octal escape \377 yields the byte FF, which cannot occur in valid UTF-8; it is tried as
  // search term and as engine name.
  for (const char* arguments :
       {"search --engine Nowhere x", "search --engine '' x", "search", "engines",
        "search \"$(printf 'a\\377')\"", "search --engine \"$(printf '\\377')\" x"}) {
    Result r = RunPelornctlLine(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_NE(r.err.find("pelornctl: "), std::string::npos) << arguments;
  }
}

TEST(PelornctlFonts, ListsFacesWithSizesAndRefusesUnknownCharsets) {
  const std::string fonts = TestRoot() + "/fonts";
  // Copying two files with one cp needs an existing folder as target, so a file is written into it
  // first.
  WriteTextFile(fonts + "/.keep", "");
  std::system(("cp /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "
               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf " + fonts).c_str());
  // The configuration names only this folder, which keeps installed fonts out and lets the lists
  // be compared exactly.
  const std::string config = WriteTextFile(
      TestRoot() + "/fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts +
                                      "</dir><cachedir>" + TestRoot() +
                                      "/fc-cache</cachedir></fontconfig>\n");
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  const std::string sizes = ": 8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72\n";
  Result r = RunPelornctlLine("fonts");
  EXPECT_EQ(r.status, 0) << r.err;
  // DejaVu Sans is in the folder too, but it is proportional and shows up only with --variable.
  EXPECT_EQ(r.out, "DejaVu Sans Mono" + sizes);
  r = RunPelornctlLine("fonts --charset 0 --variable");
  EXPECT_EQ(r.out, "DejaVu Sans" + sizes + "DejaVu Sans Mono" + sizes);
  for (const char* arguments : {"fonts --charset 5", "fonts --charset 256", "fonts --charset x"}) {
    r = RunPelornctlLine(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.out, "") << arguments;
  }
  // A configuration that cannot be loaded is a failure, not an empty list.
  setenv("FONTCONFIG_FILE", (TestRoot() + "/missing.conf").c_str(), 1);
  r = RunPelornctlLine("fonts");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("pelornctl: cannot load the font configuration"), std::string::npos) << r.err;
}
