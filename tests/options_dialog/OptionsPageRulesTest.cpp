// The page rules that need no window: the lock time as a number, the typed session folder,
// the editor options' file placeholder.
#include <gtest/gtest.h>

#include <climits>

#include <pelorn/options_dialog/OptionsPageRules.h>

namespace {
// The functions under test take text and return a value, so the cases are mostly tables of input
// and expected result. A number is read from the front of a text: blanks and one sign may come
// first, reading stops at the first other character, and no digits give 0. Folder texts are
// trimmed at both ends, and the placeholder is looked for anywhere in the editor options.
TEST(OptionsPageRules, LeadingNumberReadsAsTheCLibraryDoes) {
  const struct {
    const char16_t* text;
    // "12x" gives 12, while "- 4" gives 0 because the sign must touch its digits. A number too
    // large for int stops at INT_MAX.
    int number;
  } cases[] = {{u"7", 7},     {u"007", 7},  {u"12x", 12}, {u"5x", 5},      {u"x5", 0},
               {u"", 0},      {u"  42", 42}, {u"\t+3", 3}, {u"-4", -4},     {u"- 4", 0},
               {u"0", 0},     {u"99999999999", INT_MAX}};
  for (const auto& c : cases) EXPECT_EQ(pelorn::LeadingNumber(c.text), c.number) << std::u16string(c.text).size();
}

// Slashes are taken off the end until one would be left alone, so "///" becomes "/" and not an
// empty text. The long path shows that length does not cut the result.
TEST(OptionsPageRules, SessionFolderLosesBlanksAndTrailingSlashesButKeepsTheRoot) {
  const struct {
    const char16_t* typed;
    const char16_t* folder;
  } cases[] = {{u"/home/ann/Sessions", u"/home/ann/Sessions"},
               {u"  /home/ann/Sessions//  ", u"/home/ann/Sessions"},
               {u"/", u"/"},
               {u"///", u"/"},
               {u"   ", u""},
               {u"/very/long/" u"path/that/goes/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on"
                u"/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on"
                u"/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/end/",
                u"/very/long/path/that/goes/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on"
                u"/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on"
                u"/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/end"}};
  for (const auto& c : cases) EXPECT_EQ(pelorn::CleanSessionFolder(c.typed), c.folder);
}

TEST(OptionsPageRules, EditorOptionsMustNameTheFile) {
  EXPECT_TRUE(pelorn::HasFilePathToken(u"%FILEPATH"));
  EXPECT_TRUE(pelorn::HasFilePathToken(u"--new-window \"%FILEPATH\" +1"));
  EXPECT_FALSE(pelorn::HasFilePathToken(u"%filepath"));
  EXPECT_FALSE(pelorn::HasFilePathToken(u"TXT_EDITOR_FILE_PATH"));
  EXPECT_FALSE(pelorn::HasFilePathToken(u""));
}
}  // namespace
