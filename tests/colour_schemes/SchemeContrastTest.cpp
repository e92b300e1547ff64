// WCAG 2 contrast of scheme colours against the background, checked against figures worked
// out by hand from the definition.
#include <gtest/gtest.h>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/SchemeContrast.h>
#include <pelorn/platform/Text.h>

using pelorn::ContrastGrade;
using pelorn::MakeColor;

// Each table row holds a pair, its ratio and its grade; swapping black and white shows that the
// order of the arguments does not matter.
TEST(SchemeContrast, KnownPairsGiveTheirRatioAndGrade) {
  const struct {
    unsigned a, b;
    double ratio;
    ContrastGrade grade;
  } cases[] = {
      {MakeColor(0, 0, 0), MakeColor(255, 255, 255), 21.0, ContrastGrade::Good},
      {MakeColor(255, 255, 255), MakeColor(0, 0, 0), 21.0, ContrastGrade::Good},  // either order
      {MakeColor(0x77, 0x77, 0x77), MakeColor(255, 255, 255), 4.478, ContrastGrade::Low},
      {MakeColor(0x94, 0x94, 0x94), MakeColor(255, 255, 255), 3.033, ContrastGrade::Low},
      {MakeColor(0xaa, 0xaa, 0xaa), MakeColor(255, 255, 255), 2.323, ContrastGrade::HardToRead},
      {MakeColor(255, 0, 0), MakeColor(0, 0, 0), 5.252, ContrastGrade::Good},
      {MakeColor(0, 0, 255), MakeColor(0, 0, 0), 2.444, ContrastGrade::HardToRead},
      {MakeColor(0x12, 0x34, 0x56), MakeColor(0x12, 0x34, 0x56), 1.0, ContrastGrade::HardToRead},
  };
  for (const auto& c : cases) {
    // All rows share the same expectation lines, so the trace is what tells which pair failed.
    SCOPED_TRACE(pelorn::ToUtf8(pelorn::ColorToText(c.a)) + " on " + pelorn::ToUtf8(pelorn::ColorToText(c.b)));
    // The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminances. Red has 0.2126, so
    // red on black is 0.2626 / 0.05 = 5.252. The tolerance covers the table's rounding to three
    // decimals.
    EXPECT_NEAR(pelorn::ContrastRatio(c.a, c.b), c.ratio, 0.002);
    EXPECT_EQ(pelorn::GradeContrast(pelorn::ContrastRatio(c.a, c.b)), c.grade);
  }
  // A ratio exactly on a limit gets the better grade. No table row lies on 4.5 or 3.0, so only
  // these two lines would catch a strict comparison.
  EXPECT_EQ(pelorn::GradeContrast(4.5), ContrastGrade::Good);
  EXPECT_EQ(pelorn::GradeContrast(3.0), ContrastGrade::Low);
}

TEST(SchemeContrast, SchemeRowsAreTextBoldThenPaletteAgainstTheBackground) {
  const CTermColors newWhite(0u);  // text 292929, bold 000000, background ffffff
  const auto rows = pelorn::CheckSchemeContrast(newWhite);
  // Text, bold and sixteen palette colours make 18 rows; the background gets none. Palette colour
  // n is therefore in row n + 2, as with palette 3 in row 5.
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[0].slot, pelorn::kForegroundSlot);
  EXPECT_NEAR(rows[0].ratio, 14.548, 0.002);
  EXPECT_EQ(rows[1].slot, pelorn::kForegroundBoldSlot);
  EXPECT_NEAR(rows[1].ratio, 21.0, 0.002);
  EXPECT_EQ(rows[2].slot, pelorn::kFirstPaletteSlot);
  // Palette 3, yellow 999606 on white: 3.125:1.
  EXPECT_EQ(rows[5].colour, MakeColor(0x99, 0x96, 0x06));
  EXPECT_NEAR(rows[5].ratio, 3.125, 0.002);
  EXPECT_EQ(rows[5].grade, ContrastGrade::Low);
  // Palette 15, white(bold) eceeee on white.
  EXPECT_EQ(rows[17].slot, pelorn::kFirstPaletteSlot + 15);
  EXPECT_EQ(rows[17].grade, ContrastGrade::HardToRead);
}
