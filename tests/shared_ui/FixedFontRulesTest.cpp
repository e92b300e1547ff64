/*
 * Checks the font rules as functions of plain values, without fonts or a screen. Most tests run a
 * table of inputs and expected results and print the input of a row that fails. The size-list test
 * instead builds up one array call by call, since each result depends on what the array already
 * holds.
 */
#include <gtest/gtest.h>

#include <pelorn/platform/FontCharset.h>
#include <pelorn/shared_ui/FixedFontRules.h>

using namespace pelorn;

TEST(FixedFontRules, PitchQualifiesByTheLowTwoBits) {
  struct Case { unsigned char pitch; int withoutVariable; int withVariable; };
  // 0x30 has both low bits clear, so it counts as DEFAULT_PITCH and does not qualify even when
  // variable pitch is allowed.
  const Case cases[] = {
      {FIXED_PITCH, 1, 1},          {VARIABLE_PITCH, 0, 1},
      {DEFAULT_PITCH, 0, 0},        {FIXED_PITCH | 0x30, 1, 1},  // family bits do not count
      {VARIABLE_PITCH | 0x20, 0, 1}, {0x30, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QualifiesByPitch(c.pitch, 0), c.withoutVariable) << int(c.pitch);
    EXPECT_EQ(QualifiesByPitch(c.pitch, 1), c.withVariable) << int(c.pitch);
  }
}

TEST(FixedFontRules, PitchFromFontconfigSpacing) {
  struct Case { bool has; int spacing; unsigned char pitch; };
  // 90, 100 and 110 are fontconfig's dual, mono and charcell spacings. 42 is none of its constants
  // and gives the default pitch.
  const Case cases[] = {{false, 0, VARIABLE_PITCH}, {true, 0, VARIABLE_PITCH},
                        {true, 90, FIXED_PITCH},    {true, 100, FIXED_PITCH},
                        {true, 110, FIXED_PITCH},   {true, 42, DEFAULT_PITCH}};
  for (const auto& c : cases)
    EXPECT_EQ(PitchFromSpacing(c.has, c.spacing), c.pitch) << c.has << " " << c.spacing;
}

TEST(FixedFontRules, BitmapPointSizeRoundsToNearest) {
  struct Case { int cell, leading, dpi, points; };
  // Points are (cell - leading) * 72 / dpi: 14 - 2 = 12 pixels at 96 dpi make 9.
  const Case cases[] = {
      {12, 0, 96, 9},  {16, 0, 96, 12}, {20, 0, 96, 15}, {13, 0, 96, 10},  // 9.75
      {14, 2, 96, 9},  {15, 0, 96, 11},                                   // 11.25
      {10, 0, 144, 5}, {12, 0, 72, 12}, {12, 0, 0, 9},                     // no dpi: 96
      {1, 0, 144, 1},  // 0.5 rounds up
  };
  for (const auto& c : cases)
    EXPECT_EQ(BitmapPointSize(c.cell, c.leading, c.dpi), c.points)
        << c.cell << "-" << c.leading << " at " << c.dpi;
}

TEST(FixedFontRules, SizeListKeepsDistinctSizesAndStopsWhenFull) {
  // The extra element is for the 0 that ends the list.
  int sizes[kMaxFontSizes + 1] = {};
  EXPECT_EQ(AddFontSize(sizes, 12), 1);
  EXPECT_EQ(AddFontSize(sizes, 9), 1);
  EXPECT_EQ(AddFontSize(sizes, 12), 1);
  EXPECT_EQ(AddFontSize(sizes, 15), 1);
  SortFontSizes(sizes);
  EXPECT_EQ(sizes[0], 9);
  EXPECT_EQ(sizes[1], 12);
  EXPECT_EQ(sizes[2], 15);
  EXPECT_EQ(sizes[3], 0);

  int full[kMaxFontSizes + 1] = {};
  // Filling from 100 upwards leaves 1 as a size not yet held.
  for (int i = 0; i < kMaxFontSizes; ++i) ASSERT_EQ(AddFontSize(full, 100 + i), 1);
  EXPECT_EQ(AddFontSize(full, 1), 0);
  EXPECT_EQ(AddFontSize(full, 100), 1);  // already held
  EXPECT_EQ(full[kMaxFontSizes], 0);     // the terminator is never written
}

TEST(FixedFontRules, CharsetTableMapsCodesToLanguages) {
  EXPECT_EQ(FindFontCharset(5), nullptr);
  ASSERT_NE(FindFontCharset(DEFAULT_CHARSET), nullptr);
  EXPECT_TRUE(FindFontCharset(DEFAULT_CHARSET)->everyFace);
  EXPECT_TRUE(FindFontCharset(SYMBOL_CHARSET)->symbol);
  unsigned previous = 0;
  for (const auto& c : FontCharsets()) {  // code order, each code once
    // Code 0 needs its own clause because `previous` starts at 0.
    EXPECT_TRUE(c.code == 0 || c.code > previous) << int(c.code);
    previous = c.code;
  }
}
