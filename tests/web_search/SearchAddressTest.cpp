/*
 * Checks how BuildSearchAddress joins an engine's query format with the search text. A fresh
 * CWebSearchEngine is filled through SetValues for each case, and both the returned flag and the
 * address written to the output argument are compared.
 */
#include <gtest/gtest.h>

#include <pelorn/platform/Text.h>
#include <pelorn/web_search/SearchAddress.h>

TEST(SearchAddress, PutsTheTextWhereTheMarkIs) {
  struct Case { std::u16string format; int encode; std::u16string text; std::u16string address; };
  const Case cases[] = {
      {u"https://e.org/search?q=%s&lang=en", 1, u"caf\u00e9 au lait",
       u"https://e.org/search?q=caf%C3%A9%20au%20lait&lang=en"},
      {u" e.org/s?wd=%s ", 0, u"a b&c", u"https://e.org/s?wd=a b&c"},
      {u"http://e.org/?q=%s", 1, u"%s", u"http://e.org/?q=%25s"},
      {u"http://e.org/?q=%s", 1, u"", u"http://e.org/?q="},
  };
  for (const auto& c : cases) {
    CWebSearchEngine engine;
    engine.SetValues(u"E", c.format, c.encode);
    std::u16string address;
    EXPECT_TRUE(pelorn::BuildSearchAddress(engine, c.text, address)) << pelorn::ToUtf8(c.format);
    EXPECT_EQ(address, c.address) << pelorn::ToUtf8(c.format);
  }
}

TEST(SearchAddress, AnInvalidFormatGivesNoAddress) {
  for (const char16_t* format : {u"", u"https://e.org/", u"https://e.org/?q=%s&r=%s"}) {
    CWebSearchEngine engine;
    engine.SetValues(u"E", format, 1);
    // Starts with leftover text, so the check after the call proves that a refused format empties
    // the output instead of leaving it alone.
    std::u16string address = u"old";
    EXPECT_FALSE(pelorn::BuildSearchAddress(engine, u"x", address)) << pelorn::ToUtf8(format);
    EXPECT_EQ(address, u"");
  }
}
