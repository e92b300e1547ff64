// Which options a search of the options sheet finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pelorn/options_dialog/OptionsSearchRules.h>
#include <pelorn/platform/Text.h>

namespace {
using pelorn::OptionSearchEntry;

// Runs a query over four fixed entries and returns the labels of the matches in the order given.
// One entry has an empty key, so it can be found by label or page alone.
std::vector<std::string> Found(const char16_t* query) {
  const std::vector<OptionSearchEntry> entries{
      {0, 1, u"Copy the selection at once", u"CopyOnSelect", u"Keyboard and Mouse"},
      {1, 2, u"Make the window transparent", u"Transparent", u"View"},
      {1, 3, u"Choose...", u"", u"View"},
      {2, 4, u"Write the connection log", u"LogConnection", u"Log"},
  };
  std::vector<std::string> labels;
  for (const OptionSearchEntry& e : pelorn::MatchOptionEntries(entries, query)) labels.push_back(pelorn::ToUtf8(e.label));
  return labels;
}

// The words may match in different fields: "view choose" takes one from the page and one from the
// label. But one entry must hold them all, so "log window" finds nothing. A query without words
// matches nothing, not everything.
TEST(OptionsSearchRules, EveryWordMatchesLabelKeyOrPageIgnoringCase) {
  EXPECT_EQ(Found(u"WINDOW"), std::vector<std::string>{"Make the window transparent"});
  EXPECT_EQ(Found(u"copyonsel"), std::vector<std::string>{"Copy the selection at once"});
  EXPECT_EQ(Found(u"view choose"), std::vector<std::string>{"Choose..."});
  EXPECT_EQ(Found(u"  log   write "), std::vector<std::string>{"Write the connection log"});
  EXPECT_EQ(Found(u"log window"), std::vector<std::string>{});
  EXPECT_EQ(Found(u""), std::vector<std::string>{});
  EXPECT_EQ(Found(u"   "), std::vector<std::string>{});
}

// A doubled mark stands for one real ampersand; a single one is dropped, even at the very end.
TEST(OptionsSearchRules, MnemonicMarksAreNotPartOfTheLabel) {
  EXPECT_EQ(pelorn::LabelWithoutMnemonic(u"&Copy the selection"), u"Copy the selection");
  EXPECT_EQ(pelorn::LabelWithoutMnemonic(u"Save && close"), u"Save & close");
  EXPECT_EQ(pelorn::LabelWithoutMnemonic(u"Trailing&"), u"Trailing");
  EXPECT_EQ(pelorn::LabelWithoutMnemonic(u"Plain"), u"Plain");
}

}  // namespace
