// pelornctl search, engines and fonts as a person runs them: output and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TestEnvironment.h"

using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

struct Result {
  int status;
  std::string out, err;
};

// Runs pelornctl with `arguments` (already quoted for the shell).
Result RunPelornctl(const std::string& arguments) {
  const std::string out = TestRoot() + "/out.txt", err = TestRoot() + "/err.txt";
  const std::string command = std::string(PELORN_BINARY_DIR) + "/apps/pelornctl " + arguments +
                              " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadTextFile(out), ReadTextFile(err)};
}

}  // namespace

TEST(PelornctlSearch, PrintsTheAddressOfTheDefaultOrTheNamedEngine) {
  setenv("LANG", "en_US.UTF-8", 1);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  Result r = RunPelornctl("search 'caf\xC3\xA9' au lait");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "https://www.google.com/search?q=caf%C3%A9%20au%20lait\n");
  r = RunPelornctl("search --engine BING x");
  EXPECT_EQ(r.out, "https://www.bing.com/search?q=x\n");
  r = RunPelornctl("engines list");
  EXPECT_EQ(r.out,
            "Google: https://www.google.com/search?q=%s (default)\n"
            "Bing: https://www.bing.com/search?q=%s\n");
}

TEST(PelornctlSearch, BadInputEndsWithStatusTwo) {
  for (const char* arguments :
       {"search --engine Nowhere x", "search --engine '' x", "search", "engines",
        "search \"$(printf 'a\\377')\"", "search --engine \"$(printf '\\377')\" x"}) {
    Result r = RunPelornctl(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_NE(r.err.find("pelornctl: "), std::string::npos) << arguments;
  }
}

TEST(PelornctlFonts, ListsFacesWithSizesAndRefusesUnknownCharsets) {
  const std::string fonts = TestRoot() + "/fonts";
  WriteTextFile(fonts + "/.keep", "");
  std::system(("cp /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "
               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf " + fonts).c_str());
  const std::string config = WriteTextFile(
      TestRoot() + "/fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts +
                                      "</dir><cachedir>" + TestRoot() +
                                      "/fc-cache</cachedir></fontconfig>\n");
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  const std::string sizes = ": 8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72\n";
  Result r = RunPelornctl("fonts");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "DejaVu Sans Mono" + sizes);
  r = RunPelornctl("fonts --charset 0 --variable");
  EXPECT_EQ(r.out, "DejaVu Sans" + sizes + "DejaVu Sans Mono" + sizes);
  for (const char* arguments : {"fonts --charset 5", "fonts --charset 256", "fonts --charset x"}) {
    r = RunPelornctl(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.out, "") << arguments;
  }
  // A configuration that cannot be loaded is a failure, not an empty list.
  setenv("FONTCONFIG_FILE", (TestRoot() + "/missing.conf").c_str(), 1);
  r = RunPelornctl("fonts");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("pelornctl: cannot load the font configuration"), std::string::npos) << r.err;
}
