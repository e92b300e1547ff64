#include <pelorn/platform/SystemLanguage.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace pelorn {
namespace {

constexpr LANGID kEnglishUnitedStates = 0x0409;

// Rows are compared exactly with the normalised name, so they need a lower-case language and an
// upper-case territory.
struct LocaleLanguage {
  std::string_view locale;  // language_TERRITORY, with "@latin" where the script decides
  LANGID id;
};

// The documented identifiers; a language's first row is its main territory.
constexpr LocaleLanguage kLanguages[] = {
    {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009},
    {"en_NZ", 0x1409}, {"en_IE", 0x1809}, {"en_ZA", 0x1C09}, {"en_IN", 0x4009},
    {"en_SG", 0x4809},
    {"zh_CN", 0x0804}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_SG", 0x1004},
    {"zh_MO", 0x1404},
    {"ja_JP", 0x0411}, {"ko_KR", 0x0412},
    {"de_DE", 0x0407}, {"de_CH", 0x0807}, {"de_AT", 0x0C07}, {"de_LU", 0x1007},
    {"de_LI", 0x1407},
    {"fr_FR", 0x040C}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C},
    {"fr_LU", 0x140C},
    {"es_ES", 0x0C0A}, {"es_MX", 0x080A}, {"es_CO", 0x240A}, {"es_AR", 0x2C0A},
    {"es_CL", 0x340A}, {"es_US", 0x540A},
    {"it_IT", 0x0410}, {"it_CH", 0x0810},
    {"pt_BR", 0x0416}, {"pt_PT", 0x0816},
    {"nl_NL", 0x0413}, {"nl_BE", 0x0813},
    {"ru_RU", 0x0419}, {"uk_UA", 0x0422}, {"be_BY", 0x0423},
    {"pl_PL", 0x0415}, {"cs_CZ", 0x0405}, {"sk_SK", 0x041B}, {"hu_HU", 0x040E},
    {"ro_RO", 0x0418}, {"bg_BG", 0x0402}, {"hr_HR", 0x041A}, {"sl_SI", 0x0424},
    {"sr_RS", 0x281A}, {"sr_RS@latin", 0x241A}, {"mk_MK", 0x042F}, {"sq_AL", 0x041C},
    {"el_GR", 0x0408}, {"tr_TR", 0x041F}, {"he_IL", 0x040D}, {"ar_SA", 0x0401},
    {"ar_EG", 0x0C01}, {"fa_IR", 0x0429},
    {"hi_IN", 0x0439}, {"bn_IN", 0x0445}, {"ta_IN", 0x0449}, {"th_TH", 0x041E},
    {"vi_VN", 0x042A}, {"id_ID", 0x0421}, {"ms_MY", 0x043E},
    {"sv_SE", 0x041D}, {"sv_FI", 0x081D}, {"da_DK", 0x0406}, {"nb_NO", 0x0414},
    {"no_NO", 0x0414}, {"nn_NO", 0x0814}, {"fi_FI", 0x040B}, {"is_IS", 0x040F},
    {"et_EE", 0x0425}, {"lv_LV", 0x0426}, {"lt_LT", 0x0427},
    {"ca_ES", 0x0403}, {"eu_ES", 0x042D}, {"gl_ES", 0x0456}, {"cy_GB", 0x0452},
    {"ka_GE", 0x0437}, {"hy_AM", 0x042B}, {"kk_KZ", 0x043F}, {"af_ZA", 0x0436},
};

// ASCII only, so the result does not depend on the C locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

LANGID LangIdFromLocaleName(std::string_view locale) {
  // language[_TERRITORY][.codeset][@modifier]
  const size_t modifierAt = locale.find('@');
  // Keeps its '@', as the table's "@latin" does.
  const std::string_view modifier =
      modifierAt == std::string_view::npos ? std::string_view() : locale.substr(modifierAt);
  // Ends at the codeset or the modifier, whichever comes first; npos is the largest value, so with
  // neither the whole name remains.
  std::string_view name = locale.substr(0, std::min(locale.find('.'), modifierAt));
  std::string language, territory;
  const size_t split = name.find_first_of("_-");
  for (char c : name.substr(0, split)) language += Lower(c);
  // "de" has no territory: it becomes "de_", matches no row exactly and gets the first German row,
  // 0x0407.
  if (split != std::string_view::npos)
    for (char c : name.substr(split + 1)) territory += Upper(c);

  const std::string full = language + "_" + territory;
  const std::string withScript = full + (modifier == "@latin" ? "@latin" : "");
  const LocaleLanguage* firstOfLanguage = nullptr;
  for (const auto& row : kLanguages) {
    if (row.locale == withScript) return row.id;
    const std::string_view rowLanguage = row.locale.substr(0, row.locale.find('_'));
    // Remembers only the first row, so "en_XX" gives 0x0409 and not a later English row.
    if (!firstOfLanguage && rowLanguage == language) firstOfLanguage = &row;
  }
  // Matters only with "@latin": "de_DE@latin" has no row of its own and finds "de_DE" here.
  // Otherwise the first loop has already compared this name.
  for (const auto& row : kLanguages)
    if (row.locale == full) return row.id;
  // "C" and "POSIX" end here as unknown languages.
  return firstOfLanguage ? firstOfLanguage->id : kEnglishUnitedStates;
}

namespace {
bool IsLetters(std::string_view s, size_t minLength, size_t maxLength) {
  if (s.size() < minLength || s.size() > maxLength) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// "de_AT.UTF-8@euro" -> "de_AT", then "de"; nothing for a name that is not a language tag.
void AddLocaleName(std::string_view locale, std::vector<std::string>& out) {
  std::string_view name = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
  const size_t split = name.find_first_of("_-");
  const std::string_view languagePart = name.substr(0, split);
  if (!IsLetters(languagePart, 2, 3)) return;
  std::string language;
  for (char c : languagePart) language += Lower(c);
  if (split != std::string_view::npos) {
    const std::string_view territoryPart = name.substr(split + 1);
    if (!IsLetters(territoryPart, 2, 3)) return;
    std::string full = language + "_";
    for (char c : territoryPart) full += Upper(c);
    if (std::find(out.begin(), out.end(), full) == out.end()) out.push_back(full);
  }
  if (std::find(out.begin(), out.end(), language) == out.end()) out.push_back(language);
}

bool IsPlainC(std::string_view locale) {
  const std::string_view name = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
  return name == "C" || name == "POSIX";
}
}  // namespace

std::vector<std::string> PreferredUiLanguages(const std::function<const char*(const char*)>& getenv) {
  std::vector<std::string> languages;
  if (const char* list = getenv("LANGUAGE"); list && *list) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      const std::string_view one = rest.substr(0, colon);
      if (IsPlainC(one)) return languages;
      AddLocaleName(one, languages);
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(variable);
    if (!value || !*value) continue;
    if (!IsPlainC(value)) AddLocaleName(value, languages);
    break;
  }
  return languages;
}

std::vector<std::string> PreferredUiLanguages() {
  return PreferredUiLanguages([](const char* name) { return std::getenv(name); });
}

bool IsUiLanguageTag(std::string_view tag) {
  auto letters = [](std::string_view part, char from, char to) {
    return part.size() >= 2 && part.size() <= 3 &&
           std::all_of(part.begin(), part.end(), [&](char c) { return c >= from && c <= to; });
  };
  const size_t split = tag.find('_');
  if (split == std::string_view::npos) return letters(tag, 'a', 'z');
  return letters(tag.substr(0, split), 'a', 'z') && letters(tag.substr(split + 1), 'A', 'Z');
}

}  // namespace pelorn

LANGID GetSystemDefaultLangID() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable settles it, even when its language is unknown: with LC_ALL=C,
    // LANG is not consulted.
    if (value && *value) return pelorn::LangIdFromLocaleName(value);
  }
  return 0x0409;
}
