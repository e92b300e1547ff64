#include <pelorn/web_search/EngineListSection.h>

#include <algorithm>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

constexpr char16_t kSection[] = u"SearchEngineList";
constexpr char16_t kGoogleName[] = u"Google";
constexpr char16_t kGoogleQuery[] = u"https://www.google.com/search?q=%s";
constexpr char16_t kBingQuery[] = u"https://www.bing.com/search?q=%s";
constexpr char16_t kBaiduQuery[] = u"http://www.baidu.com/s?wd=%s";
// A damaged "Count" must not make the dialog build rows without end.
constexpr int kMaxEngines = 1000;

std::u16string EngineKey(int index, const char16_t* field) {
  return csFmt(u"SearchEngine%d.%s", index, field);
}

std::u16string WithScheme(const std::u16string& query) {
  const std::u16string lower = ToLower(query);
  if (lower.starts_with(u"http://") || lower.starts_with(u"https://")) return query;
  return u"https://" + query;
}

enum class Missing { Create, Refuse };

// One locked read-modify-write of the file: `change` edits its parsed content, which then
// replaces the file atomically. A file that exists but cannot be read or parsed is never
// replaced, so a damaged options file is not lost to an engine list.
template <class Change>
bool UpdateIni(const std::u16string& path, Missing missing, Change change) {
  const std::string file = ToUtf8(path);
  if (file.empty()) return false;
  FileLock lock(file);
  if (!lock.Locked()) return false;
  std::string bytes;
  CIniFile ini;
  switch (ReadFileBytes(file, bytes)) {
    case FileReadResult::Failed: return false;
    case FileReadResult::Missing:
      if (missing == Missing::Refuse) return false;
      break;
    case FileReadResult::Ok:
      if (!ini.Parse(bytes)) return false;
      break;
  }
  change(ini);
  return WriteFileAtomically(file, ini.Serialize());
}

}  // namespace

bool ReadEngineList(const std::u16string& path, EngineList& list) {
  CIniFile ini;
  if (!ini.Read(path)) return false;
  const int count = ini.GetValue(kSection, u"Count", -1);
  if (count < 0) return false;
  EngineList read;
  read.defaultIndex = ini.GetValue(kSection, u"DefaultSearchEngine", -1);
  for (int i = 0; i < std::min(count, kMaxEngines); ++i) {
    read.engines.push_back({ini.GetValue(kSection, EngineKey(i, u"Name"), kGoogleName),
                            WithScheme(ini.GetValue(kSection, EngineKey(i, u"Query"), kGoogleQuery)),
                            ini.GetValue(kSection, EngineKey(i, u"PercentEncoding"), 1)});
  }
  list = std::move(read);
  return true;
}

bool SaveEngineList(const std::u16string& path, const std::vector<EngineListEntry>& engines,
                    int defaultIndex) {
  return UpdateIni(path, Missing::Refuse, [&](CIniFile& ini) {
    // The old section goes first, so engines of higher indices do not linger.
    ini.DeleteSection(kSection);
    ini.SetValue(kSection, u"Count", static_cast<int>(engines.size()));
    ini.SetValue(kSection, u"DefaultSearchEngine", defaultIndex);
    for (size_t i = 0; i < engines.size(); ++i) {
      const int index = static_cast<int>(i);
      ini.SetValue(kSection, EngineKey(index, u"Name"), engines[i].name);
      ini.SetValue(kSection, EngineKey(index, u"Query"), engines[i].query);
      ini.SetValue(kSection, EngineKey(index, u"PercentEncoding"), engines[i].percentEncoding);
    }
  });
}

bool WriteDefaultEngineList(const std::u16string& path, bool chinaList) {
  const char16_t* const names[2] = {chinaList ? u"Baidu" : kGoogleName, u"Bing"};
  const char16_t* const queries[2] = {chinaList ? kBaiduQuery : kGoogleQuery, kBingQuery};
  UpdateIni(path, Missing::Create, [&](CIniFile& ini) {
    ini.SetValue(kSection, u"Count", 2);
    ini.SetValue(kSection, u"DefaultSearchEngine", 0);
    for (int i = 0; i < 2; ++i) {
      ini.SetValue(kSection, EngineKey(i, u"Name"), names[i]);
      ini.SetValue(kSection, EngineKey(i, u"Query"), queries[i]);
    }
  });
  return DoesFileExist(path) != 0;
}

bool PrefersChinaEngineList(LANGID language) {
  return language == 0x0404 || language == 0x0C04 || language == 0x1404;
}

}  // namespace pelorn
