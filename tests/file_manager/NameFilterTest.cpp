/*
 * Runs a table of typed texts and names through the filter, checking that a name matches when it
 * holds the typed text after case folding, and that only an empty text makes the filter empty.
 */
#include <gtest/gtest.h>

#include <string>

#include <pelorn/file_manager/NameFilter.h>

namespace {

TEST(NameFilter, NamesHoldingTheTextAnywhereWithoutRegardToCase) {
  struct Case {
    const char16_t* typed;
    const char16_t* name;
    bool matches;
  } cases[] = {
      {u"", u"anything", true},
      {u"", u"", true},
      {u"rep", u"report.txt", true},
      {u"REP", u"Report.TXT", true},
      {u".TXT", u"report.txt", true},
      {u"port", u"report.txt", true},
      {u"reports", u"report.txt", false},
      {u"x", u"", false},
      {u"[a]", u"file[a].c", true},  // no pattern: the text as it is
      {u"*", u"a.c", false},
      {u"\u00c9t\u00e9", u"r\u00e9sum\u00e9 \u00e9T\u00c9.doc", true},  // beyond ASCII
      {u"\u00e9", u"resume", false},
      {u"stra\u00dfe", u"STRASSE.txt", true},  // full folding: sharp s is ss
      {u"SS", u"gro\u00df", true},
      {u"a", u"\u00c5ngstr\u00f6m", false},
      {u"\U0001F600", u"smile\U0001F600.png", true},
  };
  for (const Case& c : cases) {
    const pelorn::NameFilter filter(c.typed);
    // The loop variable is a reference into the array, so the subtraction gives the row's index;
    // with a copy it would not.
    EXPECT_EQ(filter.Matches(c.name), c.matches) << "case " << (&c - cases);
    EXPECT_EQ(filter.Empty(), std::u16string(c.typed).empty());
  }
}

}  // namespace
