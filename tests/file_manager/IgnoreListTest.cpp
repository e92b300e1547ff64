#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

namespace {

using pelorn::IgnoreEntry;
using pelorn::IgnoreRules;

// The text acts as a pattern even with the second field left at its default: "~$" hides "notes~"
// but not "a~b". The third field makes case count, so "tmp" then misses "TMP.txt". A pattern that
// fails to compile hides nothing, not even a name equal to its text.
TEST(IgnoreRules, PatternsMatchAnywhereWithTheirCaseRule) {
  const struct {
    IgnoreEntry entry;
    std::vector<std::pair<std::u16string, bool>> names;
  } cases[] = {
      {{u"~$"}, {{u"notes~", true}, {u"~notes", false}, {u"a~b", false}}},
      {{u"tmp"}, {{u"TMP.txt", true}, {u"a_tmp", true}, {u"tm", false}}},
      {{u"tmp", false, true}, {{u"TMP.txt", false}, {u"a_tmp", true}}},
      {{u"log"}, {{u"catalog.txt", true}, {u"x.log", true}}},
      {{u"^\\.git$"}, {{u".git", true}, {u".gitignore", false}}},
      {{u"^[[:digit:]]{3}\\.bak$"}, {{u"123.bak", true}, {u"12.bak", false}}},
      {{u"[unbalanced"}, {{u"[unbalanced", false}, {u"anything", false}}},
      {{u""}, {{u"anything", false}, {u"", false}}},  // an empty rule hides nothing
      {{u"\u00e9t\u00e9"}, {{u"\u00c9T\u00c9.doc", true}}},
      // A lone surrogate matches nothing itself and breaks nothing around it.
      {{u"."}, {{std::u16string(u"a\xD800z"), true}, {std::u16string(u"\xDC00"), false}}},
      {{u"^a.z$"}, {{std::u16string(u"a\xD800z"), false}, {std::u16string(u"a\xD800\xDC00z"), true}}},
      {{u"z$"}, {{std::u16string(u"\xD800z"), true}}},
  };
  for (const auto& c : cases) {
    const IgnoreRules rules({c.entry});
    for (const auto& [name, hidden] : c.names)
      EXPECT_EQ(rules.Matches(name), hidden) << pelorn::ToUtf8(c.entry.text) << " / " << pelorn::ToUtf8(name);
  }
}

TEST(IgnoreRules, FirstMatchingRuleAndCompileErrors) {
  const IgnoreRules rules({{u"("}, {u"\\.o$"}, {u"o"}});
  // The broken rule "(" keeps its place at index 0, so results still index the list as it was
  // passed. "main.o" fits both later rules and the earlier one wins.
  EXPECT_EQ(rules.FirstMatch(u"main.o"), 1);
  EXPECT_EQ(rules.FirstMatch(u"foo"), 2);
  EXPECT_EQ(rules.FirstMatch(u"xyz"), -1);
  EXPECT_FALSE(rules.Error(0).empty());
  EXPECT_TRUE(rules.Error(1).empty());
}

// Many rules are tried together where they can be; the first matching rule in list order is
// still the answer, whatever the others are: groups, alternations and anchors of their own,
// a back reference or option (tried alone), both case rules, one that does not compile.
TEST(IgnoreRules, ManyRulesGiveTheFirstMatchingOneInListOrder) {
  const IgnoreRules rules({
      {u"^core$", true, true},      // 0
      {u"(a)(b)|xy$", true, false}, // 1
      {u"(.)\\1", true, false},    // 2: a back reference
      {u"(?i)MiXeD", true, true},   // 3: an option of its own
      {u"[)]", true, true},         // 4
      {u"~$", true, false},         // 5
      {u"(unclosed", true, false},  // 6: does not compile
      {u"TMP", true, false},        // 7: ignores case
      {u"Tmp", true, true},         // 8
      {u"\\.o$", true, false},     // 9
  });
  const struct {
    const char16_t* name;
    int first;
  } cases[] = {
      {u"core", 0},    {u"Core", -1},       {u"ab.o", 1},       {u"fooXY", 1},     {u"boot", 2},
      {u"mixed", 3},   {u"f)", 4},          {u"notes~", 5},     {u"(unclosed", -1}, {u"a_tmp", 7},
      {u"Tmp.c", 7},   {u"main.o", 9},      {u"main.c", -1},    {u"", -1},         {u"\xD800x.o", 9},
  };
  for (const auto& c : cases) EXPECT_EQ(rules.FirstMatch(c.name), c.first) << pelorn::ToUtf8(c.name);
}

TEST(IgnoreRules, CatastrophicPatternIsBounded) {
  const IgnoreRules rules({{u"(a+)+$"}, {u"(x+x+)+y"}});
  // Nested repeats can split 40 letters in about 2^39 ways, and the closing "!" makes each attempt
  // fail, so a plain backtracking search would try them all.
  const std::u16string name = std::u16string(40, u'a') + u"!";
  const std::u16string xs = std::u16string(40, u'x');
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(rules.Matches(name + u"!"));
    EXPECT_FALSE(rules.Matches(xs));
  }
  // Bounded means a limit, not luck: hundreds of searches that would each take years finish.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_TRUE(rules.Matches(u"aaa"));  // the same rule still matches where it can
}

std::u16string FilePath(const char* name) {
  return pelorn::FromUtf8(pelorn::test::TestRoot() + "/" + name);
}

TEST(IgnoreFile, DamagedCountReadsOnlyEntriesPresent) {
  const std::u16string path = FilePath("damaged.ini");
  pelorn::test::WriteTextFile(pelorn::ToUtf8(path),
                              "[FileManagerIgnoreList]\nIgnoreCount=2147483647\nIgnoreName_3=c\n"
                              "IgnoreRegular_3=1\nIgnoreName_0=a\nIgnoreSensitive_0=1\nIgnoreName_07=x\n");
  // The huge count is only an upper bound. Indexes 0 and 3 load in numeric order although 3 stands
  // first in the file, the gap is skipped, and "07" is not taken as an index.
  EXPECT_EQ(pelorn::LoadIgnoreFile(path),
            (std::vector<IgnoreEntry>{{u"a", false, true}, {u"c", true, false}}));
  pelorn::test::WriteTextFile(pelorn::ToUtf8(path), "[FileManagerIgnoreList]\nIgnoreCount=1\nIgnoreName_1=b\n");
  // A count of 1 admits index 0 alone, so the entry at index 1 is left out.
  EXPECT_TRUE(pelorn::LoadIgnoreFile(path).empty());
  EXPECT_TRUE(pelorn::LoadIgnoreFile(FilePath("missing.ini")).empty());
}

TEST(IgnoreFile, ShorterListLeavesOldKeysUnread) {
  const std::u16string path = pelorn::IgnoreFilePath();
  ASSERT_EQ(pelorn::SaveIgnoreFile(path, {{u"one"}, {u"two", true}, {u"three", false, true}}), 1);
  ASSERT_EQ(pelorn::SaveIgnoreFile(path, {{u"uno", true, true}}), 1);
  CIniFile file;
  ASSERT_EQ(file.Read(path), 1);
  EXPECT_EQ(file.GetValue(pelorn::kIgnoreSection, u"IgnoreCount", -1), 1);
  // Saving one entry over three leaves the old third name in the file. Only the count of 1 keeps
  // it out of the loaded list, so a loader must respect the count.
  EXPECT_EQ(file.GetValue(pelorn::kIgnoreSection, u"IgnoreName_2", u""), u"three");
  EXPECT_EQ(pelorn::LoadIgnoreFile(path), (std::vector<IgnoreEntry>{{u"uno", true, true}}));
  // The suffix is 17 characters long, separator included.
  EXPECT_EQ(pelorn::ToUtf8(path).substr(pelorn::ToUtf8(path).size() - 17), "/PelornIgnore.ini");
}

TEST(IgnoreFile, CompiledRulesFollowTheFileAndAreKeptWhileItRests) {
  const std::u16string path = FilePath("rules.ini");
  // A missing file still yields a usable rule set with no rules, and that result must not hide the
  // file saved next.
  EXPECT_EQ(pelorn::CachedIgnoreRules(path)->Count(), 0);
  ASSERT_EQ(pelorn::SaveIgnoreFile(path, {{u"a"}}), 1);
  EXPECT_TRUE(pelorn::CachedIgnoreRules(path)->Matches(u"a"));
  ASSERT_EQ(pelorn::SaveIgnoreFile(path, {{u"b"}}), 1);
  const auto fresh = pelorn::CachedIgnoreRules(path);
  EXPECT_FALSE(fresh->Matches(u"a"));  // a change within the same second is seen
  EXPECT_NE(pelorn::CachedIgnoreRules(path), fresh);  // not kept while it may still change
  // The pause lets the file's last change grow old enough for the cache to keep its rules. Without
  // it the next two lookups could return different sets, as above.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  const auto rested = pelorn::CachedIgnoreRules(path);
  EXPECT_EQ(pelorn::CachedIgnoreRules(path), rested);
  // A save after the rest must displace the kept set, otherwise "c" would be tested against the
  // rule for "b".
  ASSERT_EQ(pelorn::SaveIgnoreFile(path, {{u"c"}}), 1);
  EXPECT_TRUE(pelorn::CachedIgnoreRules(path)->Matches(u"c"));
}

}  // namespace
