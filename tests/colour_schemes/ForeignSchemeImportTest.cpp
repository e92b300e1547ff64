// Foreign scheme files imported into the scheme list: new names, taken names answered by the
// prompt, and refused files that change nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/ForeignSchemeImport.h>

#include "SchemeTestSupport.h"

using namespace pelorn::test;
namespace fs = std::filesystem;

namespace {
// Imports foreign scheme files into a CTermColorList and checks the return value, the list and the
// files in the scheme folder together. The return value is the number of schemes imported, 0 when
// the prompt's answer skips them and -1 when the file is refused, with the reason in the error
// text. The prompt is replaced by a fixed answer, so no import waits for a person. Later imports
// in a test depend on the names that earlier ones took.
std::u16string Fixture(const std::string& name) { return pelorn::FromUtf8(SchemeFixture(name)); }
}  // namespace

TEST(ForeignSchemeImport, SchemesAreWrittenToTheFolderAndTakenNamesAskThePrompt) {
  CTermColorList list;
  pelorn::FixedSchemeImportAnswer rename(pelorn::kImportUnderNewName);
  std::u16string name;
  std::string error;
  EXPECT_EQ(pelorn::ImportForeignSchemeFile(list, Fixture("harbour.json"), pelorn::SchemeFormat::Detect,
                                            name, rename, error), 1);
  EXPECT_EQ(error, "");
  EXPECT_EQ(name, u"Harbour Night");
  // Reading into a fresh object shows that the colours reached the file, not just the list.
  CTermColors stored;
  ASSERT_TRUE(stored.ReadColorFile(u"Harbour Night"));
  EXPECT_EQ(pelorn::ToUtf8(pelorn::ColorToText(stored[12])), "6699ff");

  // The settings file holds "Harbour Night" again and a nameless second scheme.
  EXPECT_EQ(pelorn::ImportForeignSchemeFile(list, Fixture("settings.json"), pelorn::SchemeFormat::Detect,
                                            name, rename, error), 2);
  // The taken name gets " (2)" appended. The scheme without a name is called after its file and
  // its place in it, the second in "settings".
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"Harbour Night", u"Harbour Night (2)",
                                                      u"settings 2"}));
  EXPECT_TRUE(fs::exists(SchemeFile("Harbour Night (2)")));

  pelorn::FixedSchemeImportAnswer skip(pelorn::kImportSkip);
  // Skipping is not an error: the result is 0, not -1, and the list keeps its three entries.
  EXPECT_EQ(pelorn::ImportForeignSchemeFile(list, Fixture("harbour.json"), pelorn::SchemeFormat::Detect,
                                            name, skip, error), 0);
  EXPECT_EQ(list.GetCount(), 3u);
}

TEST(ForeignSchemeImport, RefusedFileImportsNothingAndSaysWhy) {
  CTermColorList list;
  pelorn::FixedSchemeImportAnswer rename(pelorn::kImportUnderNewName);
  // A value set beforehand shows that a refused import leaves the caller's name alone.
  std::u16string name = u"unchanged";
  std::string error;
  const std::string path = WriteTextFile(TestRoot() + "/notes.txt", "shopping: milk, bread\n");
  EXPECT_EQ(pelorn::ImportForeignSchemeFile(list, pelorn::FromUtf8(path), pelorn::SchemeFormat::Detect,
                                            name, rename, error), -1);
  EXPECT_NE(error.find("not a colour scheme of a known format"), std::string::npos) << error;
  EXPECT_EQ(name, u"unchanged");
  EXPECT_EQ(list.GetCount(), 0u);
  // The folder may be missing or empty. The existence test has to come first, as is_empty throws
  // for a missing path.
  EXPECT_FALSE(fs::exists(SchemeFolder()) && !fs::is_empty(SchemeFolder()));

  // Forced to a format it is not in, the fixture is refused as well.
  EXPECT_EQ(pelorn::ImportForeignSchemeFile(list, Fixture("harbour.yaml"), pelorn::SchemeFormat::XResources,
                                            name, rename, error), -1);
  EXPECT_NE(error.find("not a usable xresources scheme"), std::string::npos) << error;
}
