#pragma once
// The "SearchEngineList" section of the options file as the engine management dialog keeps
// it: every engine in file order, the default one included, read and replaced as a whole.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/SystemLanguage.h>

namespace pelorn {

struct EngineListEntry {
  std::u16string name;
  std::u16string query;
  int percentEncoding = 1;
};

struct EngineList {
  std::vector<EngineListEntry> engines;
  int defaultIndex = -1;  // "DefaultSearchEngine" as stored; may be outside the list
};

// Reads the list of the file at `path` into `list`. An engine without "Name" reads as
// "Google", without "Query" as Google's query format, without "PercentEncoding" as 1; a
// query format that begins with neither "http://" nor "https://" (any case) gets "https://"
// in front. A "Count" that is not a plain decimal number reads the engines stored; a large
// one invents absent engines only up to 1000 in all. False (and `list` untouched) when the
// file is missing, cannot be read or parsed, or holds no list (no usable "Count" and no
// engine stored).
PELORN_API bool ReadEngineList(const std::u16string& path, EngineList& list);

// Replaces the section of the file at `path` by `engines` in order, "Count" and
// "DefaultSearchEngine" = `defaultIndex`, in one locked atomic rewrite that keeps every other
// section as it is. False (and the file untouched) when it is missing, cannot be read or
// parsed, or cannot be written.
PELORN_API bool SaveEngineList(const std::u16string& path,
                               const std::vector<EngineListEntry>& engines, int defaultIndex);

// Writes the default list into the file at `path` (created when missing, its other sections
// and keys kept): "Count" 2, "DefaultSearchEngine" 0 and the "Name" and "Query" keys of the
// China list ("Baidu", "Bing") or the general one ("Google", "Bing"); "PercentEncoding" keys
// are neither written nor removed. A file that exists but cannot be parsed is left alone.
// True when the file exists afterwards.
PELORN_API bool WriteDefaultEngineList(const std::u16string& path, bool chinaList);

// Whether the management dialog offers the China list for this system language: Chinese
// (Taiwan) 0x0404, (Hong Kong) 0x0C04 and (Macau) 0x1404; every other language, Chinese
// (PRC) and (Singapore) included, gets the general list.
PELORN_API bool PrefersChinaEngineList(LANGID language);

}  // namespace pelorn
