/*
 * Checks a single search engine record without any file: its starting values, the format check,
 * the query clean-up and clearing. The records are local to each test, but the resource module
 * that supplies the name after Clear is global, so the test that replaces it also puts it back.
 */
#include <gtest/gtest.h>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/web_search/WebSearchEngine.h>

using pelorn::ToUtf8;

TEST(WebSearchEngine, NewRecordIsEmptyWithEncodingOn) {
  CWebSearchEngine e;
  EXPECT_EQ(e.GetName(), u"");
  EXPECT_EQ(e.m_strQuery, u"");
  EXPECT_EQ(e.UsePercentEncoding(), 1);
  EXPECT_EQ(e.IsEmpty(), 1);
}

// White space around the format is accepted, white space inside it is not. The mark is
// case-sensitive, so "%S" does not count, and a scheme is not required.
TEST(WebSearchEngine, IsValidFormatNeedsOneMarkAndNoInnerWhiteSpace) {
  struct Case { std::u16string format; int valid; };
  const Case cases[] = {
      {u"%s", 1},
      {u"  https://example.org/search?q=%s \t", 1},
      {u"example.org/?q=%s", 1},
      {u"", 0},
      {u" \r\n\t ", 0},
      {u"https://example.org/?q=%s&r=%s", 0},
      {u"https://example.org/?q=%s%s", 0},
      {u"https://example.org/ search?q=%s", 0},
      {u"https://example.org/?q=%s\tx", 0},
      {u"https://example.org/?q=%S", 0},
      {u"https://example.org/", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWebSearchEngine::IsValidFormat(c.format), c.valid) << ToUtf8(c.format);
}

TEST(WebSearchEngine, GetQueryFormatTrimsPrefixesAndStoresThePrefix) {
  struct Case { std::u16string stored; std::u16string result; std::u16string storedAfter; };
  const Case cases[] = {
      {u"  example.org/?q=%s  ", u"https://example.org/?q=%s", u"https://example.org/?q=%s"},
      {u"HTTP://example.org/?q=%s", u"HTTP://example.org/?q=%s", u"HTTP://example.org/?q=%s"},
      {u" HttpS://example.org/?q=%s ", u"HttpS://example.org/?q=%s", u" HttpS://example.org/?q=%s "},
      {u"http://a/?q=%s tail", u"http://a/?q=%s", u"http://a/?q=%s tail"},
      {u"a/?q=%s\ntail", u"https://a/?q=%s", u"https://a/?q=%s\ntail"},
      {u"httpx://a/%s", u"https://httpx://a/%s", u"https://httpx://a/%s"},
      {u"   ", u"", u"   "},
  };
  for (const auto& c : cases) {
    CWebSearchEngine e;
    e.SetValues(u"n", c.stored, 0);
    EXPECT_EQ(e.GetQueryFormat(), c.result) << ToUtf8(c.stored);
    EXPECT_EQ(e.m_strQuery, c.storedAfter) << ToUtf8(c.stored);
    // The first call may have changed the record, so a second one must recognise the stored prefix
    // and not add another.
    EXPECT_EQ(e.GetQueryFormat(), c.result) << "second call, " << ToUtf8(c.stored);
  }
}

TEST(WebSearchEngine, EmptyRecordStaysEmptyAfterGetQueryFormat) {
  CWebSearchEngine e;
  EXPECT_EQ(e.GetQueryFormat(), u"");
  EXPECT_EQ(e.IsEmpty(), 1);
}

TEST(WebSearchEngine, IsEmptyLooksAtTheQueryFormatOnly) {
  CWebSearchEngine e;
  e.SetValues(u"Named", u"", 1);
  EXPECT_EQ(e.IsEmpty(), 1);
  e.SetValues(u"", u"%s", 1);
  EXPECT_EQ(e.IsEmpty(), 0);
}

TEST(WebSearchEngine, ClearNamesTheRecordFromTheResourceModuleAndKeepsTheFlag) {
  CWebSearchEngine e;
  e.SetValues(u"Engine", u"https://example.org/?q=%s", 0);
  e.Clear();
  EXPECT_EQ(e.GetName(), AfxLoadString(756));
  // Guards the comparison above, which two empty strings would also pass.
  EXPECT_FALSE(e.GetName().empty());
  EXPECT_EQ(e.IsEmpty(), 1);
  EXPECT_EQ(e.UsePercentEncoding(), 0);

  CResourceModule host;
  host.AddString(756, u"Keine Suchmaschine");
  AfxSetResourceModule(&host);
  e.Clear();
  // The module is a local object, so the global pointer must be reset before it goes out of scope.
  // The name checked afterwards shows that Clear fetched the text at once.
  AfxSetResourceModule(nullptr);
  EXPECT_EQ(e.GetName(), u"Keine Suchmaschine");
}
