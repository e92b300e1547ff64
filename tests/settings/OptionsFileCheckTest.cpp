// The check of a hand-edited options file: what each line of section "PelornOptions" gets
// wrong, with its line, as Load would read it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/OptionsFileCheck.h>

#include "support/NamedCase.h"

namespace {
using pelorn::OptionFinding;
using pelorn::OptionFindingKind;
using K = OptionFindingKind;
using pelorn::ToUtf8;

// A finding as "line kind key=value -> loaded / nearest / earlier line".
std::string Text(const OptionFinding& f) {
  // The kind's numeric value is the index into this array, so the names must stand in the order of
  // the enumerators. A kind added or moved in the header without the same change here shifts the
  // names or reads past the end.
  static const char* const kinds[] = {"not-text", "unknown", "not-a-number", "out-of-range", "shadowed"};
  std::string text = std::to_string(f.line) + " " + kinds[static_cast<int>(f.kind)] + " " + ToUtf8(f.key) + "=" +
                     ToUtf8(f.value);
  if (!f.loaded.empty()) text += " -> " + ToUtf8(f.loaded);
  if (f.kind == K::OutOfRange) text += " " + std::to_string(f.lowest) + ".." + std::to_string(f.highest);
  if (!f.nearest.empty()) text += " ~ " + ToUtf8(f.nearest);
  // Zero means that no earlier line holds the key, so the "@" part is left out.
  if (f.earlierLine) text += " @" + std::to_string(f.earlierLine);
  return text;
}

// Keeps the order of the findings, so comparing the result with a case checks their number and
// order as well as their text.
std::vector<std::string> Check(const std::string& bytes) {
  std::vector<std::string> out;
  for (const OptionFinding& f : pelorn::CheckOptionsFile(bytes)) out.push_back(Text(f));
  return out;
}

// An empty findings list is the expectation for a file without problems. The file is a std::string
// because one case holds NUL bytes: its length 32 is 16 for the section line, 14 for
// "TransPercent=4" and the two NULs.
struct Case {
  const char* name;
  std::string file;
  std::vector<std::string> findings;
};

PELORN_PRINT_CASE_BY_NAME(Case)

class OptionsFileCheck : public testing::TestWithParam<Case> {};

// What a finding gives as loaded need not lie in the range it names: MouseMiddleButton=9 is
// reported outside 0..5 and still loaded as 9, while TransPercent=95 falls back to 60.
TEST_P(OptionsFileCheck, ReportsWhatLoadReadsOtherwise) { EXPECT_EQ(Check(GetParam().file), GetParam().findings); }

// Load's defaults and ranges here are the documented ones (TransPercent 60 in 10..90,
// MouseMiddleButton 2 in 0..5, TabMaxWidth 0..3).
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsFileCheck,
    testing::Values(
        Case{"Clean", "[PelornOptions]\nTransPercent=45\nWordDelimiters=abc\n; a comment\n\n[AutoStart]\nCount=0\n", {}},
        Case{"SlipOfTheKeySuggestsTheKey", "[PelornOptions]\nTransPrecent=40\n",
             {"2 unknown TransPrecent=40 ~ TransPercent"}},
        Case{"FarKeySuggestsNothing", "[PelornOptions]\nFoo=1\nWindowPlacement=1 2 3\n",
             {"2 unknown Foo=1", "3 unknown WindowPlacement=1 2 3"}},
        Case{"KeyInOtherCaseIsKnown", "[pelornoptions]\ntranspercent=45\n", {}},
        Case{"TextThatIsNoNumberGivesTheDefault", "[PelornOptions]\nTransPercent=abc\n",
             {"2 not-a-number TransPercent=abc -> 60"}},
        Case{"NumberWithTrailingTextIsReadAsItsDigits", "[PelornOptions]\nTransPercent=40abc\n",
             {"2 not-a-number TransPercent=40abc -> 40"}},
        Case{"OutsideTheRangeFallsBackWhereLoadDoes", "[PelornOptions]\nTransPercent=95\nMouseMiddleButton=9\n",
             {"2 out-of-range TransPercent=95 -> 60 10..90", "3 out-of-range MouseMiddleButton=9 -> 9 0..5"}},
        Case{"HexadecimalAndSignsAreNumbers", "[PelornOptions]\nTabMaxWidth=0x3\nPasteBaudRate=-5\nTransPercent= 45 \n", {}},
        Case{"RepeatedKeyInAnyCaseIsNeverRead", "[PelornOptions]\nTransPercent=45\n[Other]\nx=1\n[PelornOptions]\ntransPERCENT=50\n",
             {"6 shadowed transPERCENT=50 @2"}},
        Case{"OtherSectionsAreNotChecked", "[SearchEngineList]\nTransPrecent=abc\n[AutoStart]\n0=a.pln\n", {}},
        Case{"CrLfLinesAreCountedAlike", "[PelornOptions]\r\nFoo=1\r\nTransPercent=abc\r\n",
             {"2 unknown Foo=1", "3 not-a-number TransPercent=abc -> 60"}},
        Case{"NotTextIsOneFinding", std::string("[PelornOptions]\nTransPercent=4\0\0", 32), {"0 not-text ="}}),
    pelorn::test::CaseName());

TEST(OptionsFileCheckParts, WholeNumbersAreWhatTheIniReaderReadsWhole) {
  // One sign, blanks at either end and a hexadecimal prefix in either case still make a whole
  // number.
  for (const char16_t* yes : {u"0", u"-12", u"+7", u" 45 ", u"0x1F", u"0XfF"}) EXPECT_TRUE(pelorn::IsWholeNumber(yes)) << ToUtf8(yes);
  // "40abc" is refused here although Load takes 40 from it: the question is whether the entire
  // text is a number. "0x" has a prefix but no digit, and "4 5" has its blank inside.
  for (const char16_t* no : {u"", u" ", u"abc", u"40abc", u"4 5", u"0x", u"1e3", u"--1", u"0x1G"})
    EXPECT_FALSE(pelorn::IsWholeNumber(no)) << ToUtf8(no);
}

TEST(OptionsFileCheckParts, NearestKeyAllowsFewSlipsForShortKeys) {
  EXPECT_EQ(pelorn::NearestOptionKey(u"transpercent"), u"TransPercent");
  EXPECT_EQ(pelorn::NearestOptionKey(u"SoftTabs"), u"SoftTab");
  EXPECT_EQ(pelorn::NearestOptionKey(u"ConfirmCloseOnExti"), u"ConfirmCloseOnExit");
  // Being the beginning of a key is not enough: TabMaxWidth starts with "Tab" but is too many
  // letters away.
  EXPECT_EQ(pelorn::NearestOptionKey(u"Tab"), u"");
  // A very long name must also come back without a suggestion.
  EXPECT_EQ(pelorn::NearestOptionKey(std::u16string(5000, u'x')), u"");
}

}  // namespace
