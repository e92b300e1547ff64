/*
 * Checks how the engine manager loads its list from the options file, when it writes a default
 * list there, and which damage it has to withstand. The manager is a singleton, so its engines
 * carry over from one Load to the next; some tests rely on that to show that a failed load leaves
 * them alone. The default engine is kept apart from the others: GetDefaultWSE returns it and
 * GetList holds the rest, so a file with two engines and a valid default gives a list of one. Load
 * and ReLoad return 1 on success and 0 on failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/web_search/WebSearchEngineManager.h>

#include "support/TestEnvironment.h"

using pelorn::FromUtf8;
using pelorn::ToUtf8;
using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

// Also the query that ReadEngines fills in for an engine without a Query key, which is why it
// turns up in many expected results below.
constexpr const char* kGoogle = "https://www.google.com/search?q=%s";

std::string OptionsPath() { return TestRoot() + "/Pelorn.ini"; }

// Has to run before Load, which picks the default list by language. The first two variables are
// cleared because they take precedence over LANG.
void UseLanguage(const char* locale) {
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", locale, 1);
}

// A copy of an engine's values that can be compared and that stays valid when the manager later
// replaces its engines.
struct EngineText {
  std::string name, query;
  int percentEncoding;
  bool operator==(const EngineText&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the values of a failed
// comparison.
void PrintTo(const EngineText& e, std::ostream* out) {
  *out << "{" << e.name << ", " << e.query << ", " << e.percentEncoding << "}";
}

EngineText Text(const CWebSearchEngine& e) {
  return {ToUtf8(e.m_strName), ToUtf8(e.m_strQuery), e.m_bPercentEncoding};
}

// The result lacks the default engine, so tests check that one separately through GetDefaultWSE.
std::vector<EngineText> ListText(CWebSearchEngineManager& m) {
  std::vector<EngineText> out;
  for (const CWebSearchEngine* e : *m.GetList()) out.push_back(Text(*e));
  return out;
}

CWebSearchEngineManager& Manager() { return CWebSearchEngineManager::GetInstance(); }

}  // namespace

TEST(WebSearchEngineManager, ChinesePrcGetsTheChinaListAndOtherSectionsStay) {
  UseLanguage("zh_CN.UTF-8");
  WriteTextFile(OptionsPath(), "[PelornOptions]\nTransPercent=80\n");
  auto& m = Manager();
  ASSERT_EQ(m.IsChiness(), 1);
  ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1);
  EXPECT_EQ(Text(*m.GetDefaultWSE()), (EngineText{"Baidu", "http://www.baidu.com/s?wd=%s", 0}));
  EXPECT_EQ(ListText(m),
            (std::vector<EngineText>{{"Bing", "https://www.bing.com/search?q=%s", 1}}));

  // The fallback passed to each GetValue differs from the expected value, for example 0 against
  // 80, so a missing key fails the check.
  CIniFile file(FromUtf8(OptionsPath()).c_str());
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TransPercent", 0), 80);
  EXPECT_EQ(file.GetValue(u"SearchEngineList", u"Count", 0), 2);
  EXPECT_EQ(file.GetValue(u"SearchEngineList", u"DefaultSearchEngine", -1), 0);
  EXPECT_EQ(file.GetValue(u"SearchEngineList", u"SearchEngine0.PercentEncoding", 1), 0);
}

// Only zh_CN counts as Chinese here; Taiwan, Hong Kong and Singapore get the general list like
// German does.
TEST(WebSearchEngineManager, OtherLanguagesGetTheGeneralListEvenInAMissingFile) {
  for (const char* locale : {"zh_TW.UTF-8", "zh_HK.UTF-8", "zh_SG.UTF-8", "de_DE.UTF-8"}) {
    UseLanguage(locale);
    // Without this, every round after the first would read the list written by the one before,
    // whatever its language.
    std::filesystem::remove(OptionsPath());
    auto& m = Manager();
    EXPECT_EQ(m.IsChiness(), 0) << locale;
    ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1) << locale;
    EXPECT_EQ(Text(*m.GetDefaultWSE()), (EngineText{"Google", kGoogle, 1})) << locale;
    EXPECT_EQ(ListText(m),
              (std::vector<EngineText>{{"Bing", "https://www.bing.com/search?q=%s", 1}}));
  }
}

TEST(WebSearchEngineManager, TheDefaultListIsWrittenInKeyOrderAndKeepsWhatTheFileHeld) {
  const std::string general =
      "[SearchEngineList]\nCount=2\nDefaultSearchEngine=0\nSearchEngine0.Name=Google\n"
      "SearchEngine0.Query=https://www.google.com/search?q=%s\nSearchEngine0.PercentEncoding=1\n"
      "SearchEngine1.Name=Bing\nSearchEngine1.Query=https://www.bing.com/search?q=%s\n"
      "SearchEngine1.PercentEncoding=1\n";
  // A null before means that the file does not exist when Load runs.
  struct Case { const char* name; const char* locale; const char* before; std::string after; };
  const Case cases[] = {
      {"missing file", "en_US.UTF-8", nullptr, general},
      {"a negative count without engines; other sections and keys stay", "zh_CN.UTF-8",
       "[PelornOptions]\nTransPercent=80\n\n[SearchEngineList]\nCount=-1\n"
       "DefaultSearchEngine=5\n",
       "[PelornOptions]\nTransPercent=80\n\n[SearchEngineList]\nCount=2\n"
       "DefaultSearchEngine=0\nSearchEngine0.Name=Baidu\n"
       "SearchEngine0.Query=http://www.baidu.com/s?wd=%s\nSearchEngine0.PercentEncoding=0\n"
       "SearchEngine1.Name=Bing\nSearchEngine1.Query=https://www.bing.com/search?q=%s\n"
       "SearchEngine1.PercentEncoding=1\n"},
  };
  for (const auto& c : cases) {
    UseLanguage(c.locale);
    std::filesystem::remove(OptionsPath());
    if (c.before) WriteTextFile(OptionsPath(), c.before);
    ASSERT_EQ(Manager().Load(FromUtf8(OptionsPath())), 1) << c.name;
    // Compares the whole file. The section stays in its place because SetDefaultEngines sets keys
    // without deleting the section first, and the old index 5 becomes 0.
    EXPECT_EQ(ReadTextFile(OptionsPath()), c.after) << c.name;
  }
}

TEST(WebSearchEngineManager, ReadsTheListAroundTheDefaultWithDefaultsForMissingKeys) {
  struct Case {
    const char* name;
    std::string section;
    EngineText defaultEngine;
    std::vector<EngineText> list;
  };
  // What GetDefaultWSE gives when no stored engine is the default, either because the index is
  // missing or because it points outside the list.
  const EngineText empty{ToUtf8(AfxLoadString(756)), "", 1};
  // In the case with missing keys, engine 0 has only a query and gets the name Google, engine 1
  // has only a name and gets Google's query, and engine 2 has no keys and gets both. For a
  // negative count with only engine 1 stored, the highest number gives two engines to read, and
  // number 0 is filled with defaults. The count 99999999999 has 11 digits, more than StoredCount
  // accepts, so the one stored engine decides.
  const Case cases[] = {
      {"default in the middle",
       "Count=3\nDefaultSearchEngine=1\nSearchEngine0.Name=A\nSearchEngine0.Query=a/%s\n"
       "SearchEngine0.PercentEncoding=0\nSearchEngine1.Name=B\nSearchEngine1.Query=b/%s\n"
       "SearchEngine2.Name=C\nSearchEngine2.Query=c/%s\n",
       {"B", "b/%s", 1}, {{"A", "a/%s", 0}, {"C", "c/%s", 1}}},
      {"no default",
       "Count=2\nSearchEngine0.Name=A\nSearchEngine0.Query=a/%s\nSearchEngine1.Name=B\n"
       "SearchEngine1.Query=b/%s\n",
       empty, {{"A", "a/%s", 1}, {"B", "b/%s", 1}}},
      {"default outside the list", "Count=1\nDefaultSearchEngine=7\nSearchEngine0.Name=A\n",
       empty, {{"A", kGoogle, 1}}},
      {"missing keys and a missing engine",
       "Count=3\nDefaultSearchEngine=0\nSearchEngine0.Query=x/%s\nSearchEngine1.Name=N\n",
       {"Google", "x/%s", 1}, {{"N", kGoogle, 1}, {"Google", kGoogle, 1}}},
      {"empty list", "Count=0\nDefaultSearchEngine=0\n", empty, {}},
      // A count that cannot be used reads the engines that are stored (absent numbers below
      // the highest as defaults), instead of taking the list for absent and replacing it.
      {"negative count", "Count=-1\nDefaultSearchEngine=1\nSearchEngine1.Name=Mine\n",
       {"Mine", kGoogle, 1}, {{"Google", kGoogle, 1}}},
      {"hexadecimal count", "Count=0x2\nSearchEngine0.Name=A\nSearchEngine1.Name=B\n", empty,
       {{"A", kGoogle, 1}, {"B", kGoogle, 1}}},
      {"count with a tail", "Count=1z\nSearchEngine0.Name=A\nSearchEngine1.Name=B\n", empty,
       {{"A", kGoogle, 1}, {"B", kGoogle, 1}}},
      {"count beyond int", "Count=99999999999\nSearchEngine0.Name=A\n", empty,
       {{"A", kGoogle, 1}}},
      {"empty count", "Count=\nSearchEngine0.Name=A\n", empty, {{"A", kGoogle, 1}}},
      {"no count", "DefaultSearchEngine=0\nSearchEngine0.Name=A\n", {"A", kGoogle, 1}, {}},
  };
  for (const auto& c : cases) {
    WriteTextFile(OptionsPath(), "[SearchEngineList]\n" + c.section);
    auto& m = Manager();
    ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1) << c.name;
    EXPECT_EQ(Text(*m.GetDefaultWSE()), c.defaultEngine) << c.name;
    EXPECT_EQ(ListText(m), c.list) << c.name;
    // This holds for a list with Count=0 too: it is empty but present, so no default list replaces
    // it.
    EXPECT_EQ(ReadTextFile(OptionsPath()), "[SearchEngineList]\n" + c.section)
        << c.name << ": a readable list is never rewritten";
  }
}

// Stored engines are read in full however many there are; the limit applies to the ones that have
// to be invented. Of the 1500 engines, number 1200 is the default, which leaves 1499 in the list
// with E1499 last.
TEST(WebSearchEngineManager, ALongListKeepsItsDefaultEngineBeyondAThousand) {
  std::string section = "[SearchEngineList]\nCount=1500\nDefaultSearchEngine=1200\n";
  for (int i = 0; i < 1500; ++i)
    section += "SearchEngine" + std::to_string(i) + ".Name=E" + std::to_string(i) + "\n";
  WriteTextFile(OptionsPath(), section);
  auto& m = Manager();
  ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1);
  EXPECT_EQ(ToUtf8(m.GetDefaultWSE()->GetName()), "E1200");
  ASSERT_EQ(m.GetList()->size(), 1499u);
  EXPECT_EQ(ToUtf8(m.GetList()->back()->GetName()), "E1499");

  // A huge count over two stored engines invents no more than the bound.
  WriteTextFile(OptionsPath(), "[SearchEngineList]\nCount=2000000000\nSearchEngine0.Name=A\n");
  // One engine is stored, so EnginesToRead cuts the count to the larger of 1 and kMaxEngines,
  // which gives 1000. No default is named, so all of them are in the list.
  ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1);
  EXPECT_EQ(m.GetList()->size(), 1000u);
  // So does a far engine number without a usable count.
  WriteTextFile(OptionsPath(), "[SearchEngineList]\nCount=x\nSearchEngine2000000000.Name=Far\n");
  // Without a usable count the highest number would ask for 2000000001 engines. The second limit,
  // the stored engines plus kMaxEngines, brings that down to 1 + 1000.
  ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1);
  EXPECT_EQ(m.GetList()->size(), 1001u);
}

TEST(WebSearchEngineManager, ReLoadKeepsTheEnginesWhenTheFileIsGoneOrHasNoList) {
  UseLanguage("en_US.UTF-8");
  auto& m = Manager();
  ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1);
  // Kept as a copy, since the engine itself could change in the reloads that follow.
  const EngineText before = Text(*m.GetDefaultWSE());

  std::filesystem::remove(OptionsPath());
  EXPECT_EQ(m.ReLoad(), 0);
  EXPECT_EQ(Text(*m.GetDefaultWSE()), before);
  EXPECT_EQ(m.GetList()->size(), 1u);

  // Load would answer this same content by writing a default list; ReLoad returns 0 and leaves
  // both the file and the engines alone.
  WriteTextFile(OptionsPath(), "[SearchEngineList]\nCount=-1\n");
  EXPECT_EQ(m.ReLoad(), 0);
  EXPECT_EQ(Text(*m.GetDefaultWSE()), before);
  EXPECT_EQ(ReadTextFile(OptionsPath()), "[SearchEngineList]\nCount=-1\n")
      << "ReLoad never writes a list";
}

TEST(WebSearchEngineManager, AnUnreadableOptionsFileIsNeverReplaced) {
  auto& m = Manager();
  // Uses engines that are in neither default list, so a fallback to one of those would show in the
  // checks at the end.
  WriteTextFile(OptionsPath(),
                "[SearchEngineList]\nCount=2\nDefaultSearchEngine=1\nSearchEngine0.Name=A\n"
                "SearchEngine0.Query=a/%s\nSearchEngine1.Name=B\nSearchEngine1.Query=b/%s\n");
  ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1);
  // The length of 27 is given because the text holds a zero character, which would otherwise end
  // the string after Key=.
  const std::string damaged("[PelornOptions]\nKey=\0value\n", 27);
  WriteTextFile(OptionsPath(), damaged);
  EXPECT_EQ(m.Load(FromUtf8(OptionsPath())), 0);
  EXPECT_EQ(ReadTextFile(OptionsPath()), damaged);
  // The engines loaded before stay as they were.
  EXPECT_EQ(Text(*m.GetDefaultWSE()), (EngineText{"B", "b/%s", 1}));
  ASSERT_EQ(m.GetList()->size(), 1u);
  EXPECT_EQ(Text(*m.GetList()->front()), (EngineText{"A", "a/%s", 1}));
}

TEST(WebSearchEngineManager, AHugeCountIsBounded) {
  WriteTextFile(OptionsPath(), "[SearchEngineList]\nCount=2000000000\nDefaultSearchEngine=0\n");
  auto& m = Manager();
  ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1);
  // No engine is stored, so the limit gives 1000 invented ones; number 0 is the default and leaves
  // 999 in the list.
  EXPECT_EQ(m.GetList()->size(), 999u);
}

TEST(WebSearchEngineManager, RemoveAllLeavesTheNamedEmptyDefaultAndKeepsItsFlag) {
  // Engine 1 has no keys and is read with default values, so the list is not empty before
  // RemoveAll.
  WriteTextFile(OptionsPath(),
                "[SearchEngineList]\nCount=2\nDefaultSearchEngine=0\nSearchEngine0.Name=A\n"
                "SearchEngine0.PercentEncoding=0\n");
  auto& m = Manager();
  ASSERT_EQ(m.Load(FromUtf8(OptionsPath())), 1);
  m.RemoveAll();
  // The default engine object outlasts RemoveAll: its name becomes text 756 and its query empty,
  // but the flag stays at the 0 that was loaded.
  EXPECT_EQ(Text(*m.GetDefaultWSE()), (EngineText{ToUtf8(AfxLoadString(756)), "", 0}));
  EXPECT_TRUE(m.GetList()->empty());
}
