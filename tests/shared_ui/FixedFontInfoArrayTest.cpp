/*
 * Checks which faces and point sizes a CFixedFontInfoArray collects from a set of fonts known in
 * advance. UsePrivateFonts builds that set under the test root and points fontconfig at it, so it
 * has to run before a list is enumerated. FontList then reads the result back as plain names and
 * sizes for comparison. The font configuration, the variable-pitch flag and the screen resolution
 * outlive a single list, so each is renewed or put back around the tests that change it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <pelorn/platform/FontEnumerationTestHooks.h>
#include <pelorn/platform/FontEnumeration.h>
#include <pelorn/platform/Text.h>
#include <pelorn/shared_ui/FixedFontInfoArray.h>

#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kBitmapFamily = "PelornTest Fixed";

// A character-cell BDF font of `pixels` pixels covering Latin-1 (so fontconfig counts it as
// English), every glyph blank.
std::string BitmapFont(int pixels) {
  // The metrics derive from the pixel size so that ascent and descent add up to it: 20 pixels give
  // a cell 10 wide with descent 5 and ascent 15.
  const int width = pixels / 2, descent = pixels / 4;
  std::string rows;
  for (int y = 0; y < pixels; ++y) rows += "0000\n";
  std::vector<int> codes;
  // Printable characters only, without the two control ranges: 95 codes here and 96 in the next
  // loop, so CHARS announces 191 glyphs.
  for (int c = 0x20; c < 0x7F; ++c) codes.push_back(c);
  for (int c = 0xA0; c < 0x100; ++c) codes.push_back(c);
  std::string bdf = "STARTFONT 2.1\nFONT -pelorn-test-medium-r-normal--" + std::to_string(pixels) +
                    "-0-96-96-c-0-iso10646-1\nSIZE " + std::to_string(pixels) + " 96 96\n" +
                    "FONTBOUNDINGBOX " + std::to_string(width) + " " + std::to_string(pixels) +
                    " 0 -" + std::to_string(descent) + "\nSTARTPROPERTIES 9\n" +
                    "FAMILY_NAME \"" + kBitmapFamily + "\"\nWEIGHT_NAME \"Medium\"\nSLANT \"R\"\n" +
                    "PIXEL_SIZE " + std::to_string(pixels) + "\nSPACING \"C\"\n" +
                    "FONT_ASCENT " + std::to_string(pixels - descent) + "\nFONT_DESCENT " +
                    std::to_string(descent) + "\nCHARSET_REGISTRY \"ISO10646\"\n" +
                    "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS " +
                    std::to_string(codes.size()) + "\n";
  for (int c : codes) {
    bdf += "STARTCHAR c" + std::to_string(c) + "\nENCODING " + std::to_string(c) +
           "\nSWIDTH 500 0\nDWIDTH " + std::to_string(width) + " 0\nBBX " +
           std::to_string(width) + " " + std::to_string(pixels) + " 0 -" +
           std::to_string(descent) + "\nBITMAP\n" + rows + "ENDCHAR\n";
  }
  return bdf + "ENDFONT\n";
}

// A private font configuration: the monospaced and the proportional DejaVu faces, the bitmap
// face at 16, 12 and 20 pixels (listed in that order), and a rule rejecting bitmap faces as
// some systems have. `extra` goes into the configuration as it stands.
void UsePrivateFonts(const std::string& extra = "") {
  const fs::path fonts = fs::path(TestRoot()) / "fonts";
  fs::create_directories(fonts);
  // Tests run in one process can share the test root, so copies left by an earlier one are
  // overwritten. A missing DejaVu file makes copy_file throw, which fails the test.
  for (const char* name : {"DejaVuSansMono.ttf", "DejaVuSans.ttf"})
    fs::copy_file(fs::path(kDejaVuFolder) / name, fonts / name,
                  fs::copy_options::overwrite_existing);
  WriteTextFile((fonts / "a-16px.bdf").string(), BitmapFont(16));
  WriteTextFile((fonts / "b-12px.bdf").string(), BitmapFont(12));
  WriteTextFile((fonts / "c-20px.bdf").string(), BitmapFont(20));
  const std::string config = WriteTextFile(
      TestRoot() + "/fonts.conf",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n  <dir>" + fonts.string() + "</dir>\n  <cachedir>" + TestRoot() +
      "/fontconfig-cache</cachedir>\n"
      "  <selectfont><rejectfont><pattern><patelt name=\"scalable\"><bool>false</bool>"
      "</patelt></pattern></rejectfont></selectfont>\n" + extra + "</fontconfig>\n");
  // The variable has to be in place before the old configuration is dropped, so that the next one
  // built reads this file.
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  pelorn::ForgetFontConfigurationForTesting();  // one built for an earlier test in this process
}

// Makes Add callable from the tests and turns the array's contents into comparable values.
class FontList : public CFixedFontInfoArray {
 public:
  using CFixedFontInfoArray::Add;

  // The flag is static and so shared by all arrays. Clearing it here also covers a test that
  // leaves early, and keeps variable-pitch faces out of the next test's list.
  ~FontList() override { m_bUseVariablePitch = 0; }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const CFixedFontInfo* info : *this) names.push_back(pelorn::ToUtf8(info->m_strName));
    return names;
  }
  // The sizes of `face`, empty when it is not listed.
  std::vector<int> Sizes(const std::string& face) const {
    for (const CFixedFontInfo* info : *this) {
      if (pelorn::ToUtf8(info->m_strName) != face) continue;
      std::vector<int> sizes;
      // A zero entry ends the size table.
      for (int i = 0; info->m_nSizes[i] != 0; ++i) sizes.push_back(info->m_nSizes[i]);
      return sizes;
    }
    return {};
  }
};

// The point sizes expected for every scalable face here, whatever its pitch.
const std::vector<int> kScalable{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

}  // namespace

TEST(FixedFontInfoArray, ListsFixedFacesWithTheirSizesDespiteABitmapRejectRule) {
  UsePrivateFonts();
  FontList list;
  list.Enumerate(ANSI_CHARSET);
  list.SortByName();
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"DejaVu Sans Mono", kBitmapFamily}));
  EXPECT_EQ(list.Sizes("DejaVu Sans Mono"), kScalable);
  // Pixels become points at 96 dpi: 12, 16 and 20 pixels times 72/96 are 9, 12 and 15. The 16
  // pixel file comes first by name, so the ascending result also shows that the sizes are sorted.
  EXPECT_EQ(list.Sizes(kBitmapFamily), (std::vector<int>{9, 12, 15}));
}

TEST(FixedFontInfoArray, VariablePitchFacesOnlyWhenAskedFor) {
  UsePrivateFonts();
  FontList list;
  list.Enumerate(ANSI_CHARSET);
  EXPECT_TRUE(list.Sizes("DejaVu Sans").empty());
  // Set only after the first enumeration, so the same list shows the proportional face missing and
  // then present.
  CFixedFontInfoArray::m_bUseVariablePitch = 1;
  list.Enumerate(ANSI_CHARSET);
  list.SortByName();
  EXPECT_EQ(list.Names(),
            (std::vector<std::string>{"DejaVu Sans", "DejaVu Sans Mono", kBitmapFamily}));
  EXPECT_EQ(list.Sizes("DejaVu Sans"), kScalable);
}

TEST(FixedFontInfoArray, CharsetSelectsFacesByLanguage) {
  UsePrivateFonts();
  FontList list;
  list.Enumerate(RUSSIAN_CHARSET);  // DejaVu covers Cyrillic, the Latin-1 bitmap face does not
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"DejaVu Sans Mono"}));
  list.Enumerate(SHIFTJIS_CHARSET);
  // The list held a face before this call, so a size of zero also shows that Enumerate starts
  // afresh instead of adding to what is there.
  EXPECT_EQ(list.GetSize(), 0);
  list.Enumerate(5);  // no character set has this code
  EXPECT_EQ(list.GetSize(), 0);
}

namespace {
// Counts the reports for one face in the int whose address arrives in `param`. Returning 1 lets
// the enumeration go on to further reports.
int CountReports(const pelorn::FontDescription* face, const pelorn::FontMetrics*, unsigned,
                 std::intptr_t param) {
  if (face->faceName == u"DejaVu Sans Mono") ++*reinterpret_cast<int*>(param);
  return 1;
}
}  // namespace

TEST(FixedFontInfoArray, FaceReportedForSeveralCharsetsIsListedOnce) {
  UsePrivateFonts();
  pelorn::ScreenContext* screen = pelorn::GetScreenContext();
  ASSERT_NE(screen, nullptr);
  pelorn::FontDescription every;
  every.charSet = DEFAULT_CHARSET;
  int reports = 0;
  pelorn::EnumFontFamiliesEx(screen, every, CountReports, reinterpret_cast<std::intptr_t>(&reports));
  pelorn::ReleaseScreenContext(screen);
  // The precondition of this test: if the face were reported only once, finding it once in the
  // list below would prove nothing about duplicates.
  EXPECT_GT(reports, 1);

  FontList list;
  list.Enumerate(DEFAULT_CHARSET);
  list.SortByName();
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"DejaVu Sans Mono", kBitmapFamily}));
}

TEST(FixedFontInfoArray, BitmapSizesFollowTheConfiguredResolution) {
  // At 72 dpi a pixel is exactly one point, so the bitmap sizes come out as 12, 16 and 20
  // unchanged.
  UsePrivateFonts(
      "<match target=\"pattern\"><edit name=\"dpi\" mode=\"assign\"><double>72</double>"
      "</edit></match>\n");
  FontList list;
  list.Enumerate(ANSI_CHARSET);
  EXPECT_EQ(list.Sizes(kBitmapFamily), (std::vector<int>{12, 16, 20}));
  pelorn::SetScreenDpi(120);  // the host knows its display: 12, 16, 20 px are 7.2, 9.6, 12 pt
  list.Enumerate(ANSI_CHARSET);
  // Put back before the check, so that the 120 dpi do not reach later tests; the list already
  // holds its sizes. The host's value overrides the configured 72, and sizes round to the nearest
  // point: 9.6 becomes 10, not 9.
  pelorn::SetScreenDpi(0);
  EXPECT_EQ(list.Sizes(kBitmapFamily), (std::vector<int>{7, 10, 12}));
}

TEST(FixedFontInfoArray, AddRefusesAnExactNameOnlyAndSortIgnoresCase) {
  FontList list;
  CFixedFontInfo info;
  // `added` is what Add should return: 1 for a new name, 0 for one already listed. "Courier" is
  // accepted next to "courier", and only the second "courier" is refused.
  struct Row { const char16_t* name; int added; };
  for (const Row& row : {Row{u"Liberation Mono", 1}, Row{u"courier", 1}, Row{u"Courier", 1},
                         Row{u"courier", 0}}) {
    info.m_strName = row.name;
    EXPECT_EQ(list.Add(info), row.added) << pelorn::ToUtf8(row.name);
  }
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"Liberation Mono", "courier", "Courier"}));
  list.SortByName();
  // A sort by character code would put capitals first and give Courier, Liberation Mono, courier.
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"courier", "Courier", "Liberation Mono"}));
}

TEST(FixedFontInfoArray, IndexOutsideTheArrayThrows) {
  FontList list;
  CFixedFontInfo info;
  info.m_strName = u"One";
  list.Add(info);
  EXPECT_EQ(list[0].m_strName, u"One");
  // With one element, both neighbours of the valid index 0 are tried: the negative index and the
  // one equal to the size.
  EXPECT_THROW(list[-1], std::invalid_argument);
  EXPECT_THROW(list[1], std::invalid_argument);
}
