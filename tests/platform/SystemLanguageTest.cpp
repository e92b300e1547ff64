/*
 * Checks how a locale name becomes a Windows language identifier, and which environment variable
 * supplies that name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <pelorn/platform/SystemLanguage.h>

TEST(SystemLanguage, LocaleNamesMapToLanguageIdentifiers) {
  struct Case { const char* locale; LANGID id; };
  // An identifier holds the language in its low 10 bits and the territory variant above them: for
  // de_AT, 3 shifted by 10 plus 7 is 0x0C07. Encodings and @euro change nothing, but @latin
  // selects another Serbian identifier. Names that match no language give 0x0409.
  const Case cases[] = {
      {"zh_CN.UTF-8", 0x0804}, {"zh_TW.UTF-8", 0x0404}, {"zh_HK", 0x0C04},
      {"zh_MO.UTF-8", 0x1404}, {"zh_SG.GB2312", 0x1004}, {"en_US.UTF-8", 0x0409},
      {"en_GB.ISO-8859-1", 0x0809}, {"de_AT@euro", 0x0C07}, {"pt-BR", 0x0416},
      {"sr_RS@latin", 0x241A}, {"sr_RS.UTF-8", 0x281A}, {"ZH_cn", 0x0804},
      {"zh", 0x0804},        // a bare language: its main territory
      {"de_XX", 0x0407},     // an unknown territory: the same
      {"C", 0x0409}, {"POSIX", 0x0409}, {"C.UTF-8", 0x0409}, {"", 0x0409}, {"tlh_QO", 0x0409},
  };
  for (const auto& c : cases) EXPECT_EQ(pelorn::LangIdFromLocaleName(c.locale), c.id) << c.locale;
}

TEST(SystemLanguage, EnvironmentPrecedenceIsLcAllThenLcMessagesThenLang) {
  struct Case { const char* all; const char* messages; const char* lang; LANGID id; };
  // A null pointer means unset. An empty LC_ALL counts as unset too, so the second row goes on to
  // LC_MESSAGES.
  const Case cases[] = {
      {"zh_TW.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", 0x0404},
      {"", "de_DE.UTF-8", "fr_FR.UTF-8", 0x0407},
      {nullptr, nullptr, "zh_CN.UTF-8", 0x0804},
      {nullptr, nullptr, nullptr, 0x0409},
  };
  auto set = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  };
  // Each row sets or clears all three variables, so nothing carries over.
  for (const auto& c : cases) {
    set("LC_ALL", c.all);
    set("LC_MESSAGES", c.messages);
    set("LANG", c.lang);
    EXPECT_EQ(GetSystemDefaultLangID(), c.id)
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}
