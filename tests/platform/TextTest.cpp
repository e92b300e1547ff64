#include <gtest/gtest.h>

#include <cstdint>

#include <pelorn/platform/Text.h>

using namespace pelorn;

TEST(Text, Utf8RoundTripKeepsEveryPlane) {
  // The last sample lies beyond the 16-bit range: a surrogate pair in UTF-16, four bytes in UTF-8.
  const std::u16string samples[] = {u"", u"plain", u"caf\u00e9", u"\u4e2d\u6587", u"\U0001F600 x"};
  for (const auto& s : samples) EXPECT_EQ(FromUtf8(ToUtf8(s)), s);
}

TEST(Text, Utf8ConversionIsTheSameOnBothSidesOfTheAsciiRange) {
  // ASCII-only texts take a shorter road than the rest; both give the same units.
  EXPECT_EQ(FromUtf8(std::string("a\0\x7f", 3)), std::u16string(u"a\0\x7f", 3));
  EXPECT_EQ(ToUtf8(std::u16string(u"a\0\x7f", 3)), std::string("a\0\x7f", 3));
  EXPECT_EQ(FromUtf8("\x7f\xc2\x80"), u"\x7f\x80");
  EXPECT_EQ(ToUtf8(u"\x7f\x80"), "\x7f\xc2\x80");
  EXPECT_EQ(ToUtf8(std::u16string(1, u'\xD800')), "\xef\xbf\xbd");
}

TEST(Text, MalformedUtf8BecomesReplacementCharacter) {
  // The literal is split because b would otherwise be read as a further hex digit of the escape.
  EXPECT_EQ(FromUtf8("a\xff" "b"), u"a\uFFFDb");
}

TEST(Text, TrimRemovesWhiteSpaceAtBothEndsOnly) {
  EXPECT_EQ(Trim(u" \t a b \r\n"), u"a b");
  EXPECT_EQ(Trim(u""), u"");
  EXPECT_EQ(Trim(u"   "), u"");
  EXPECT_EQ(Trim(u"\u00a0\u3000x\u2028"), u"x");  // Unicode white space too
  EXPECT_EQ(Trim(u"\x1c x \x1f"), u"\x1c x \x1f");  // separators that are no white space
  EXPECT_EQ(TrimView(u"  Ctrl "), u"Ctrl");
}

TEST(Text, CaseRulesAreLocaleIndependent) {
  EXPECT_TRUE(EqualsNoCase(u"PelornOptions", u"pelornoptions"));
  EXPECT_TRUE(EqualsNoCase(u"\u00c9T\u00c9", u"\u00e9t\u00e9"));
  EXPECT_FALSE(EqualsNoCase(u"a", u"b"));
  EXPECT_EQ(ToLower(u"HTTP://"), u"http://");
  EXPECT_EQ(FoldCase(u"KeY"), FoldCase(u"kEy"));
  EXPECT_TRUE(EndsWithNoCase(u"name.PLN", u".pln"));
  // The text is shorter than the suffix, which must give false rather than a comparison before its
  // start.
  EXPECT_FALSE(EndsWithNoCase(u"pln", u".pln"));
}

TEST(Text, SplitCountsEmptyFields) {
  // There is one field more than there are separators, so empty text still has one.
  EXPECT_EQ(Split(u"", u'|').size(), 1u);
  EXPECT_EQ(Split(u"a||b", u'|'), (std::vector<std::u16string>{u"a", u"", u"b"}));
}

TEST(Text, ReplaceAllDoesNotRescanReplacement) {
  std::u16string s = u"$(FILE_PATH) x $(FILE_PATH)";
  EXPECT_EQ(ReplaceAll(s, u"$(FILE_PATH)", u"%FILEPATH"), 2);
  EXPECT_EQ(s, u"%FILEPATH x %FILEPATH");
  std::u16string t = u"aa";
  // Scanning the inserted text again would find new matches without end; going on after it gives
  // two replacements and four letters.
  EXPECT_EQ(ReplaceAll(t, u"a", u"aa"), 2);
  EXPECT_EQ(t, u"aaaa");
}

TEST(Text, ParseIntAcceptsWhatTheIniReaderAccepts) {
  struct Case { std::u16string text; bool ok; long long value; };
  // Leading blanks, a sign and a 0x prefix are accepted, and parsing stops at the first character
  // that does not fit, so +3x is 3. 18446744073709551616 is 2 to the power 64 and would wrap to 0,
  // but the largest value is returned.
  const Case cases[] = {{u"42", true, 42}, {u" -7", true, -7}, {u"+3x", true, 3},
                        {u"0x1F", true, 31}, {u"", false, 0}, {u"abc", false, 0},
                        // beyond the 64-bit range: the nearest end, never a wrapped value
                        {u"9223372036854775807", true, INT64_MAX},
                        {u"-9223372036854775808", true, INT64_MIN},
                        {u"18446744073709551616", true, INT64_MAX},
                        {u"-99999999999999999999999", true, INT64_MIN},
                        {u"0x1ffffffffffffffff", true, INT64_MAX}};
  for (const auto& c : cases) {
    long long v = 0;
    EXPECT_EQ(ParseInt(c.text, v), c.ok) << ToUtf8(c.text);
    if (c.ok) {
      EXPECT_EQ(v, c.value) << ToUtf8(c.text);
    }
  }
}

TEST(Text, CsFmtFormatsTextAndNumbers) {
  EXPECT_EQ(csFmt(u"%s\\%s", std::u16string(u"D"), u"Pelorn.ini"), u"D\\Pelorn.ini");
  EXPECT_EQ(csFmt(u"%d", 7), u"7");
  EXPECT_EQ(csFmt(u"%02X%02x", 255, 10), u"FF0a");
  EXPECT_EQ(csFmt(u"%5s|%-3d|", u"ab", 1), u"   ab|1  |");
  EXPECT_EQ(csFmt(u"100%%"), u"100%");
  EXPECT_EQ(csFmt(u"%u", 4294967295u), u"4294967295");
}

TEST(Text, CsFmtKeepsLongConversionsWhole) {
  // 1e300 has 301 digits before the point, so a short fixed buffer would cut it.
  const std::u16string big = csFmt(u"%.0f", 1e300);
  EXPECT_EQ(big.size(), 301u);
  EXPECT_EQ(big.substr(0, 4), u"1000");
  // Widths count the digits: 5 plus 199 blanks make 200, and FF after 148 zeros makes 150.
  EXPECT_EQ(csFmt(u"%-200d|", 5), u"5" + std::u16string(199, u' ') + u"|");
  EXPECT_EQ(csFmt(u"%0150X", 255u), std::u16string(148, u'0') + u"FF");
}

TEST(Text, CsFmtNeverCrashesOnMissingOrMismatchedArguments) {
  // A conversion with no argument, or one of the wrong kind, produces nothing, and the text around
  // it stays.
  EXPECT_EQ(csFmt(u"a%sb%d"), u"ab");
  EXPECT_EQ(csFmt(u"%d", u"text"), u"");
  EXPECT_EQ(csFmt(u"%s", 3), u"");
  EXPECT_EQ(csFmt(u"trailing %"), u"trailing ");
}

TEST(Text, CsFmtBoundsAbsurdWidthsAndPrecisions) {
  // An overlong width is held at 9999, so the last line gives 9999 characters and the bar. A
  // precision only shortens text, so abc stays whole.
  EXPECT_EQ(csFmt(u"%99999999999999999999d", 1).size(), 9999u);
  EXPECT_EQ(csFmt(u"%.99999999999999999999s", u"abc"), u"abc");
  EXPECT_EQ(csFmt(u"%-99999999999999999999s|", u"x").size(), 10000u);
}
