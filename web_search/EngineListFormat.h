#pragma once
// The "SearchEngineList" section of an ini file as data: its keys, the two default lists of
// search services, reading and writing the list over a CIniFile, and the one locked update of
// a file on disk. Shared by CWebSearchEngineManager and the management dialog's list section,
// which differ only in what they do with the values (see their headers). Internal to the
// library.
#include <functional>
#include <string>
#include <vector>

#include <pelorn/platform/IniFile.h>
#include <pelorn/web_search/EngineListSection.h>

namespace pelorn::engine_list {

// Absent engines below "Count" read with defaults up to this many engines in all: a damaged
// "Count" must not make a reader build records without end. Stored engines are always read.
inline constexpr int kMaxEngines = 1000;

// The general list ("Google", "Bing") or the China list ("Baidu", "Bing").
enum class DefaultList { General, China };
// Whether a default list writes its engines' "PercentEncoding" keys or leaves them as they are.
enum class FlagKeys { Write, Leave };
// What an update does when there is no file: start from an empty one, or fail.
enum class MissingFile { Create, Refuse };

// How many engines the section holds for a reader: "Count" when it is a plain decimal number
// (bounded by kMaxEngines, or by the stored engines when there are more); without a usable
// "Count" (missing, negative, not plain decimal) one past the highest stored engine, or -1
// (no list) when no engine is stored. Never more than kMaxEngines beyond the number of
// engines stored.
int EnginesToRead(const CIniFile& ini);

// Reads "DefaultSearchEngine" and engines 0 to EnginesToRead - 1 from `ini`. A missing "Name"
// reads as "Google", "Query" as Google's query format, "PercentEncoding" as 1; query formats
// stay as stored. False (and `list` untouched) when the section holds no list.
bool ReadEngines(const CIniFile& ini, EngineList& list);

// Replaces the section in `ini` by `engines` in order: "Count", "DefaultSearchEngine" =
// `defaultIndex`, then each engine's "Name", "Query" and "PercentEncoding".
void SetEngines(CIniFile& ini, const std::vector<EngineListEntry>& engines, int defaultIndex);

// Sets "Count" 2, "DefaultSearchEngine" 0 and the keys of the two engines of `list` in the
// order Name, Query and, with FlagKeys::Write, PercentEncoding. Other keys of the section
// (older engines of higher indices, or flags left alone) stay.
void SetDefaultEngines(CIniFile& ini, DefaultList list, FlagKeys flags);

// One locked read-modify-write of the ini file at `path`: under the library's FileLock the
// file is parsed, `change` edits it and the result replaces the file atomically, keeping
// every section `change` does not touch. A missing file starts empty with
// MissingFile::Create and fails with MissingFile::Refuse. False (and the file untouched) when
// the path is empty, the lock cannot be taken, the file exists but cannot be read or parsed
// (a damaged options file is never lost to an engine list), or the write fails.
bool UpdateIniFile(const std::u16string& path, MissingFile missing,
                   const std::function<void(CIniFile&)>& change);

}  // namespace pelorn::engine_list
