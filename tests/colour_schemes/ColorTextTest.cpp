// The colour text rules of scheme files, in both directions.
#include <gtest/gtest.h>

#include <pelorn/colour_schemes/ColorText.h>

using pelorn::ColorToText;
using pelorn::MakeColor;
using pelorn::TextToColor;

// Checks the conversion between a colour value and its six hexadecimal digits, first each way by
// itself and then both in a row. Writing has one fixed form, while reading accepts anything and
// turns what it cannot use into zeros, so the two directions need separate tables.
TEST(ColorText, WritesRedFirstInLowerCase) {
  const struct {
    unsigned color;
    const char16_t* text;
  } cases[] = {
      {MakeColor(0xff, 0, 0), u"ff0000"},
      {MakeColor(0, 0, 0xff), u"0000ff"},
      {MakeColor(0xab, 0xcd, 0xef), u"abcdef"},
      {0, u"000000"},
      {MakeColor(1, 2, 3), u"010203"},
      {0xff000000u | MakeColor(0x12, 0x34, 0x56), u"123456"},  // top byte ignored
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToText(c.color), c.text) << std::hex << c.color;
}

TEST(ColorText, ReadsLenientlyAndNeverRejects) {
  const struct {
    const char16_t* text;
    unsigned color;
  } cases[] = {
      {u"ABCDEF", MakeColor(0xab, 0xcd, 0xef)},
      {u"abcdef", MakeColor(0xab, 0xcd, 0xef)},
      {u"12345", 0},                                  // five characters: black
      {u"", 0},
      {u"1234567890", MakeColor(0x12, 0x34, 0x56)},   // ten digits: the first six
      {u"#ff0000", MakeColor(0x0f, 0xf0, 0x00)},      // pairs "#f", "f0", "00"
      {u"zzzzzz", 0},                                 // any other character is 0
      {u"g1h2i3", MakeColor(0x01, 0x02, 0x03)},
      {u"ff\u00e9fff", MakeColor(0xff, 0x0f, 0xff)},
  };
  // Digits are read in pairs, and a bad character spoils only its own half: "g1h2i3" gives 01, 02,
  // 03.
  for (const auto& c : cases) {
    EXPECT_EQ(TextToColor(c.text), c.color) << std::u16string(c.text).size();
  }
}

TEST(ColorText, EveryWrittenTextReadsBack) {
  // The values leave the top byte zero, since writing drops it and it could not come back.
  for (unsigned v : {0u, 0x010203u, 0xabcdefu, 0xffffffu, 0x7f8081u, 0x00ff00u}) {
    EXPECT_EQ(TextToColor(ColorToText(v)), v);
  }
}
