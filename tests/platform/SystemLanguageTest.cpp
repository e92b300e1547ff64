#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

TEST(SystemLanguage, UiLanguagesComeFromLanguageThenTheMessagesLocale) {
  struct Case {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE", "de"}},
      {nullptr, nullptr, "de_AT@euro", "fr_FR.UTF-8", {"de_AT", "de"}},
      {nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", "en_US", {"fr_CA", "fr"}},
      {"de_CH:fr", nullptr, nullptr, "en_GB.UTF-8", {"de_CH", "de", "fr", "en_GB", "en"}},
      {"de", nullptr, nullptr, nullptr, {"de"}},
      {"de", nullptr, nullptr, "C.UTF-8", {"de"}},
      {"", "", "", "pt-br", {"pt_BR", "pt"}},
      {nullptr, nullptr, nullptr, "C", {}},
      {nullptr, nullptr, nullptr, "POSIX", {}},
      {"C:de", nullptr, nullptr, "de_DE", {}},           // C first: English, nothing else
      {"fr:C:de", nullptr, nullptr, nullptr, {"fr"}},
      {nullptr, nullptr, nullptr, nullptr, {}},
      // Names that are no language tag never reach a catalogue's file name.
      {"../../etc/passwd:de", nullptr, nullptr, nullptr, {"de"}},
      {"de/../x:d:deutsch", nullptr, nullptr, "x1_DE", {}},
      {"de_DE/x", nullptr, nullptr, "de_../..", {}},
      {":de::", nullptr, nullptr, nullptr, {"de"}},
  };
  for (const auto& c : cases) {
    auto getenv = [&c](const char* name) -> const char* {
      const std::string n = name;
      if (n == "LANGUAGE") return c.language;
      if (n == "LC_ALL") return c.all;
      if (n == "LC_MESSAGES") return c.messages;
      if (n == "LANG") return c.lang;
      return nullptr;
    };
    EXPECT_EQ(pelorn::PreferredUiLanguages(getenv), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(SystemLanguage, OnlyPlainTagsAreLanguageTags) {
  const std::pair<const char*, bool> cases[] = {
      {"de", true},        {"fil", true},      {"pt_BR", true},   {"de_CH", true},
      {"", false},         {"d", false},       {"deut", false},   {"DE", false},
      {"de_de", false},    {"de-DE", false},   {"de_", false},    {"_DE", false},
      {"de_DE_X", false},  {"../de", false},   {"de/..", false},  {"x/../../pelorn_de", false},
      {"de.UTF-8", false}, {"de_DE@euro", false}, {"de DE", false},
  };
  for (const auto& [tag, expected] : cases) EXPECT_EQ(pelorn::IsUiLanguageTag(tag), expected) << tag;
}
