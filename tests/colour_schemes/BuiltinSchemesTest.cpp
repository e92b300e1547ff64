// The nine built-in schemes: names, versions and all 19 colours, as a scheme file writes them.
#include <gtest/gtest.h>

#include <pelorn/colour_schemes/ColorKeys.h>
#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/TermColors.h>

namespace {

// Compares the built-in colour schemes with a table of expected texts, then checks how name and
// colours of a scheme can be changed apart from each other. A row's position in the table is the
// index handed to the CTermColors constructor, so rows must keep the order of the built-in list.
// Colours are compared as text, which means ColorToText takes part in each of these table checks.
// The 19 texts of a row follow the slot order: three base colours, then the palette.
struct Expected {
  const char16_t* name;
  const char16_t* version;
  // text, text(bold), background, then the palette 0..15, as rrggbb
  const char16_t* colors[19];
};

// The later test relies on the same positions by number: 1 is "New Black", 3 "ANSI Colors on
// White" and 8 "XTerm".
const Expected kSchemes[] = {
    {u"New White", u"6.0",
     {u"292929", u"000000", u"ffffff", u"36342e", u"a56434", u"008000", u"999606", u"0000cc",
      u"7b5175", u"00a2c4", u"cfd8d3", u"535755", u"cf9e72", u"1cc470", u"e2e234", u"2929ef",
      u"a97ead", u"50ebfc", u"eceeee"}},
    {u"New Black", u"6.0",
     {u"f2f2f2", u"ffffff", u"242424", u"36342e", u"a56434", u"008000", u"999606", u"4646ff",
      u"7b5175", u"00a2c4", u"cfd8d3", u"535755", u"cf9e72", u"1cc470", u"e2e234", u"6f6ff4",
      u"a97ead", u"50ebfc", u"eceeee"}},
    {u"ANSI Colors on Black", u"5.0",
     {u"ffffff", u"ffffff", u"000000", u"000000", u"c00000", u"00c000", u"c0c000", u"0000c0",
      u"c000c0", u"00c0c0", u"c0c0c0", u"808080", u"ff0000", u"00ff00", u"ffff00", u"0000ff",
      u"ff00ff", u"00ffff", u"ffffff"}},
    {u"ANSI Colors on White", u"5.0",
     {u"000000", u"000000", u"ffffff", u"000000", u"c00000", u"00c000", u"c0c000", u"0000c0",
      u"c000c0", u"00c0c0", u"c0c0c0", u"808080", u"ff0000", u"00ff00", u"ffff00", u"0000ff",
      u"ff00ff", u"00ffff", u"ffffff"}},
    {u"White on Black", u"5.0",
     {u"ffffff", u"ffffff", u"000000", u"ffffff", u"ffffff", u"ffffff", u"ffffff", u"ffffff",
      u"ffffff", u"ffffff", u"ffffff", u"ffffff", u"ffffff", u"ffffff", u"ffffff", u"ffffff",
      u"ffffff", u"ffffff", u"ffffff"}},
    {u"Black on White", u"5.0",
     {u"000000", u"000000", u"ffffff", u"000000", u"000000", u"000000", u"000000", u"000000",
      u"000000", u"000000", u"000000", u"000000", u"000000", u"000000", u"000000", u"000000",
      u"000000", u"000000", u"000000"}},
    {u"Pastel on Black", u"5.0",
     {u"ffffff", u"ffffff", u"000000", u"000000", u"c00000", u"00c000", u"c0c000", u"0000c0",
      u"c000c0", u"00c0c0", u"c0c0c0", u"555555", u"ff5555", u"55ff55", u"ffff55", u"5555ff",
      u"ff55ff", u"55ffff", u"ffffff"}},
    {u"Pastel on White", u"5.0",
     {u"000000", u"000000", u"ffffff", u"000000", u"c00000", u"00c000", u"c0c000", u"0000c0",
      u"c000c0", u"00c0c0", u"c0c0c0", u"555555", u"ff5555", u"55ff55", u"ffff55", u"5555ff",
      u"ff55ff", u"55ffff", u"ffffff"}},
    {u"XTerm", u"5.0",
     {u"e5e5e5", u"ffffff", u"000000", u"000000", u"bb0000", u"006400", u"c8af00", u"1e90f5",
      u"bb00bb", u"00cdcd", u"ebebeb", u"555555", u"ff5555", u"55ff55", u"fff555", u"50beff",
      u"ff55ff", u"55ffff", u"ffffff"}},
};

}  // namespace

TEST(BuiltinSchemes, NamesVersionsAndColoursAreTheProductsOwn) {
  // The limit has to match the number of rows; a scheme added to the table alone would not be
  // looked at.
  for (unsigned index = 0; index < 9; ++index) {
    const Expected& e = kSchemes[index];
    SCOPED_TRACE(testing::Message() << "built-in scheme " << index);
    const CTermColors scheme(index);
    EXPECT_EQ(scheme.Name(), e.name);
    EXPECT_EQ(CTermColors::GetDefaultVersion(index), e.version);
    EXPECT_EQ(scheme.IsDefaultColor(), 1);
    const pelorn::ColorSlots slots = scheme.GetSlots();
    // The slot number also indexes the row, which has room for 19 texts, so kColorSlotCount must
    // not be larger than that.
    for (int slot = 0; slot < pelorn::kColorSlotCount; ++slot) {
      EXPECT_EQ(pelorn::ColorToText(slots[slot]), e.colors[slot]) << "key "
          << testing::PrintToString(std::u16string(pelorn::ColorSlotKey(slot)));
    }
    // The accessors agree with the slots.
    EXPECT_EQ(pelorn::ColorToText(scheme.Foreground()), e.colors[0]);
    EXPECT_EQ(pelorn::ColorToText(scheme.ForegroundBold()), e.colors[1]);
    EXPECT_EQ(pelorn::ColorToText(scheme.Background()), e.colors[2]);
    // The index operator counts palette colours only, while the row has three colours in front of
    // them: scheme[4] is compared with colors[7].
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pelorn::ColorToText(scheme[i]), e.colors[3 + i]);
  }
}

TEST(BuiltinSchemes, ConstructionByNameTakesTheColoursOfThatNameOnly) {
  const CTermColors xterm(std::u16string(u"XTerm"));
  EXPECT_EQ(xterm.Name(), u"XTerm");
  // A scheme built by name has to equal the one built from its index, 8, in all slots.
  EXPECT_EQ(xterm.GetSlots(), CTermColors(8u).GetSlots());

  CTermColors scheme(3u);
  scheme.ResetDefaultColorWithName(u"xterm");  // case matters: no match, nothing changes
  EXPECT_EQ(scheme.GetSlots(), CTermColors(3u).GetSlots());
  // Only the colours are taken over. The scheme now has the colours of index 1 but keeps the name
  // it got from index 3.
  scheme.ResetDefaultColorWithName(u"New Black");
  EXPECT_EQ(scheme.GetSlots(), CTermColors(1u).GetSlots());
  EXPECT_EQ(scheme.Name(), u"ANSI Colors on White");

  // The counterpart of the reset above: the name moves to that of index 8 and the colours stay
  // those of index 1.
  scheme.SetDefaultName(8);
  EXPECT_EQ(scheme.Name(), u"XTerm");
  EXPECT_EQ(scheme.GetSlots(), CTermColors(1u).GetSlots());
  // Without an argument the name is the one of index 0.
  EXPECT_EQ(CTermColors().Name(), u"New White");
}
