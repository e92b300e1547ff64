/*
 * Checks how the search engine list is read from, saved to and given defaults in an options file.
 * The tests write the file below the private root, call the library and compare either the whole
 * file text or the list turned into one string by Describe. The file has the same path in every
 * test, so they rely on the reset between tests to start without it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <pelorn/platform/Text.h>
#include <pelorn/web_search/EngineListSection.h>

#include "support/TestEnvironment.h"

using pelorn::EngineList;
using pelorn::EngineListEntry;
using pelorn::FromUtf8;
using pelorn::ToUtf8;
using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

std::string OptionsPath() { return TestRoot() + "/Pelorn.ini"; }

// Puts the default index and every field of each engine into one string, so a single comparison
// also catches a wrong count or order.
std::string Describe(const EngineList& list) {
  std::string out = "default " + std::to_string(list.defaultIndex) + ":";
  for (const EngineListEntry& e : list.engines)
    out += " [" + ToUtf8(e.name) + " " + ToUtf8(e.query) + " " + std::to_string(e.percentEncoding) + "]";
  return out;
}

}  // namespace

TEST(EngineListSection, LanguageRuleOfTheDialog) {
  // The first five ids share the low byte 04 yet expect different answers, so the high byte has to
  // be looked at too.
  struct Case {
    LANGID language;
    bool china;
  } cases[] = {{0x0404, true},  {0x0C04, true},  {0x1404, true},
               {0x0804, false}, {0x1004, false}, {0x0409, false}};
  for (const Case& c : cases)
    EXPECT_EQ(pelorn::PrefersChinaEngineList(c.language), c.china) << std::hex << c.language;
}

TEST(EngineListSection, ReadingFillsDefaultsAndAddsTheScheme) {
  WriteTextFile(OptionsPath(),
                "[SearchEngineList]\nCount=3\nDefaultSearchEngine=1\n"
                "SearchEngine0.Name=Mine\nSearchEngine0.Query=example.com/?q=%s\n"
                "SearchEngine0.PercentEncoding=0\n"
                "SearchEngine1.Name=Plain\nSearchEngine1.Query=HTTP://plain.example/%s\n");
  EngineList list;
  ASSERT_TRUE(pelorn::ReadEngineList(FromUtf8(OptionsPath()), list));
  EXPECT_EQ(Describe(list),
            "default 1: [Mine https://example.com/?q=%s 0] [Plain HTTP://plain.example/%s 1]"
            " [Google https://www.google.com/search?q=%s 1]");
}

TEST(EngineListSection, NoListMeansNoRead) {
  // Three ways of having no list are tried: no file, a negative count, and a file without the
  // section.
  EngineList list;
  EXPECT_FALSE(pelorn::ReadEngineList(FromUtf8(OptionsPath()), list));  // no file
  WriteTextFile(OptionsPath(), "[SearchEngineList]\nCount=-1\n");
  EXPECT_FALSE(pelorn::ReadEngineList(FromUtf8(OptionsPath()), list));
  WriteTextFile(OptionsPath(), "[PelornOptions]\nTransPercent=80\n");
  EXPECT_FALSE(pelorn::ReadEngineList(FromUtf8(OptionsPath()), list));
}

TEST(EngineListSection, SavingReplacesTheSectionAndKeepsTheRest) {
  WriteTextFile(OptionsPath(),
                "[PelornOptions]\nTransPercent=80\n[SearchEngineList]\nCount=3\n"
                "SearchEngine2.Name=Old\nSearchEngine2.Query=https://old/%s\n[AutoStart]\nCount=0\n");
  ASSERT_TRUE(pelorn::SaveEngineList(FromUtf8(OptionsPath()),
                                     {{u"Bing", u"https://www.bing.com/search?q=%s", 1},
                                      {u"Mine", u"https://example.com/?q=%s", 0}},
                                     1));
  // The new section moves to the end, after AutoStart, and the old SearchEngine2 keys are gone
  // although only engines 0 and 1 were written. The other sections keep their keys and order.
  EXPECT_EQ(ReadTextFile(OptionsPath()),
            "[PelornOptions]\nTransPercent=80\n\n[AutoStart]\nCount=0\n\n[SearchEngineList]\n"
            "Count=2\nDefaultSearchEngine=1\n"
            "SearchEngine0.Name=Bing\nSearchEngine0.Query=https://www.bing.com/search?q=%s\n"
            "SearchEngine0.PercentEncoding=1\n"
            "SearchEngine1.Name=Mine\nSearchEngine1.Query=https://example.com/?q=%s\n"
            "SearchEngine1.PercentEncoding=0\n");
}

TEST(EngineListSection, SavingLeavesMissingAndDamagedFilesAlone) {
  const std::u16string path = FromUtf8(OptionsPath());
  EXPECT_FALSE(pelorn::SaveEngineList(path, {{u"Bing", u"https://b/%s", 1}}, 0));
  // A failed save must not leave a new file behind either.
  EXPECT_FALSE(std::filesystem::exists(OptionsPath()));
  // The length is passed because the NUL after "Trans" would otherwise end the string there.
  const std::string damaged("[PelornOptions]\nTrans\0Percent=80\n", 32);
  WriteTextFile(OptionsPath(), damaged);
  EXPECT_FALSE(pelorn::SaveEngineList(path, {{u"Bing", u"https://b/%s", 1}}, 0));
  EXPECT_EQ(ReadTextFile(OptionsPath()), damaged);
}

TEST(EngineListSection, DefaultListWritesNamesAndQueriesOnly) {
  WriteTextFile(OptionsPath(),
                "[PelornOptions]\nTransPercent=80\n[SearchEngineList]\nSearchEngine1.PercentEncoding=0\n");
  ASSERT_TRUE(pelorn::WriteDefaultEngineList(FromUtf8(OptionsPath()), true));
  // Unlike a save, this keeps the key already in the section and adds the missing ones after it;
  // no PercentEncoding is written.
  EXPECT_EQ(ReadTextFile(OptionsPath()),
            "[PelornOptions]\nTransPercent=80\n\n[SearchEngineList]\nSearchEngine1.PercentEncoding=0\n"
            "Count=2\nDefaultSearchEngine=0\nSearchEngine0.Name=Baidu\n"
            "SearchEngine0.Query=http://www.baidu.com/s?wd=%s\nSearchEngine1.Name=Bing\n"
            "SearchEngine1.Query=https://www.bing.com/search?q=%s\n");
  EngineList list;
  ASSERT_TRUE(pelorn::ReadEngineList(FromUtf8(OptionsPath()), list));
  // Baidu has no PercentEncoding key and reads as 1, while Bing, as engine 1, picks up the 0 that
  // was in the file before.
  EXPECT_EQ(Describe(list), "default 0: [Baidu http://www.baidu.com/s?wd=%s 1]"
                            " [Bing https://www.bing.com/search?q=%s 0]");
}

// Here a missing file is created, where SaveEngineList refuses. Passing false gives Google and
// Bing, where true gave Baidu and Bing.
TEST(EngineListSection, DefaultListCreatesAMissingFile) {
  ASSERT_TRUE(pelorn::WriteDefaultEngineList(FromUtf8(OptionsPath()), false));
  EngineList list;
  ASSERT_TRUE(pelorn::ReadEngineList(FromUtf8(OptionsPath()), list));
  EXPECT_EQ(Describe(list), "default 0: [Google https://www.google.com/search?q=%s 1]"
                            " [Bing https://www.bing.com/search?q=%s 1]");
}
