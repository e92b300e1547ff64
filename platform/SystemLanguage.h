#pragma once
// The system default language as a Windows language identifier, taken from the locale
// (LC_ALL, then LC_MESSAGES, then LANG: the first that is set and not empty).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/platform/Export.h>

// A Windows language identifier: primary language in the low 10 bits, sublanguage above.
using LANGID = unsigned short;

// The language of the locale in the environment; en-US (0x0409) for "C", "POSIX", no
// locale at all, or a language the table does not know.
PELORN_API LANGID GetSystemDefaultLangID();

namespace pelorn {

// The language identifier of one locale name such as "zh_TW.UTF-8", "sr_RS@latin", "de" or
// "pt-BR" (language, optional territory after "_" or "-", codeset and modifier ignored but
// for "@latin"). A known language with an unknown or missing territory gets the language's
// main territory (zh: China, en: United States). 0x0409 when the language is unknown.
PELORN_API LANGID LangIdFromLocaleName(std::string_view locale);

// The languages the user asked for, most wanted first, as "de_DE" and then "de": the list in
// LANGUAGE ("de_AT:fr"), then the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty. A "C" or "POSIX" locale ends the list (English). Names that are no language tag
// (a folder step, a codeset alone, anything but letters) are left out, so that a name from
// the environment only ever selects a catalogue by its tag. `getenv` reads a variable.
PELORN_API std::vector<std::string> PreferredUiLanguages(
    const std::function<const char*(const char*)>& getenv);
// The same from the process environment.
PELORN_API std::vector<std::string> PreferredUiLanguages();

// True for a tag as PreferredUiLanguages gives them: 2 or 3 lower-case letters, optionally
// "_" and 2 or 3 upper-case letters ("de", "pt_BR"). Only such a tag may name a catalogue file.
PELORN_API bool IsUiLanguageTag(std::string_view tag);

}  // namespace pelorn
