#include <pelorn/web_search/EngineListFormat.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <string_view>

#include <pelorn/platform/IniFileUpdate.h>
#include <pelorn/platform/Text.h>

namespace pelorn::engine_list {

namespace {

constexpr char16_t kSection[] = u"SearchEngineList";
constexpr char16_t kCount[] = u"Count";
constexpr char16_t kDefaultIndex[] = u"DefaultSearchEngine";
constexpr char16_t kGoogleName[] = u"Google";
constexpr char16_t kGoogleQuery[] = u"https://www.google.com/search?q=%s";
constexpr char16_t kBingQuery[] = u"https://www.bing.com/search?q=%s";
// Plain http with the text as typed, as the stored default list has always had it.
constexpr char16_t kBaiduQuery[] = u"http://www.baidu.com/s?wd=%s";

struct DefaultEngine {
  const char16_t* name;
  const char16_t* query;
  int percentEncoding;
};
constexpr DefaultEngine kGeneralList[2] = {{kGoogleName, kGoogleQuery, 1}, {u"Bing", kBingQuery, 1}};
constexpr DefaultEngine kChinaList[2] = {{u"Baidu", kBaiduQuery, 0}, {u"Bing", kBingQuery, 1}};

std::u16string EngineKey(int index, const char16_t* field) {
  return csFmt(u"SearchEngine%d.%s", index, field);
}

void SetNameAndQuery(CIniFile& ini, int index, const std::u16string& name,
                     const std::u16string& query) {
  ini.SetValue(kSection, EngineKey(index, u"Name"), name);
  ini.SetValue(kSection, EngineKey(index, u"Query"), query);
}

void SetPercentEncoding(CIniFile& ini, int index, int percentEncoding) {
  ini.SetValue(kSection, EngineKey(index, u"PercentEncoding"), percentEncoding);
}

// "Count" as stored: a plain decimal number (digits only, within int), else nothing.
std::optional<int> StoredCount(const CIniFile& ini) {
  if (!ini.HasKey(kSection, kCount)) return std::nullopt;
  const std::u16string text = ini.GetValue(kSection, kCount, u"");
  if (text.empty() || text.size() > 10) return std::nullopt;
  long long value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  if (value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

struct StoredEngines {
  int end = 0;    // one past the highest engine number a key carries ("SearchEngine7.Name": 8)
  int count = 0;  // how many engine numbers keys carry
};

StoredEngines FindStoredEngines(const CIniFile& ini) {
  constexpr std::u16string_view kPrefix = u"SearchEngine";
  std::set<int> numbers;
  for (const std::u16string& key : ini.GetKeyNames(kSection)) {
    const std::u16string_view name(key);
    if (name.size() <= kPrefix.size() || !EqualsNoCase(name.substr(0, kPrefix.size()), kPrefix))
      continue;
    size_t i = kPrefix.size();
    long long index = 0;
    while (i < name.size() && name[i] >= u'0' && name[i] <= u'9' && index <= INT_MAX)
      index = index * 10 + (name[i++] - u'0');
    if (i == kPrefix.size() || i >= name.size() || name[i] != u'.' || index >= INT_MAX) continue;
    numbers.insert(static_cast<int>(index));
  }
  if (numbers.empty()) return {};
  return {*numbers.rbegin() + 1, static_cast<int>(numbers.size())};
}

}  // namespace

int EnginesToRead(const CIniFile& ini) {
  const StoredEngines stored = FindStoredEngines(ini);
  const std::optional<int> count = StoredCount(ini);
  // A damaged or missing "Count" reads the engines that are there: the list is never taken
  // for absent (and so replaced by a default list) while it holds engines.
  int read = count ? *count : (stored.end > 0 ? stored.end : -1);
  // Engines below that which are absent read with the defaults, but damage must not build
  // records without end: at most kMaxEngines of them beyond the stored ones (a long list of
  // stored engines is read in full).
  if (count) read = std::min(read, std::max(stored.end, kMaxEngines));
  return std::min(read, stored.count + kMaxEngines);
}

bool ReadEngines(const CIniFile& ini, EngineList& list) {
  const int count = EnginesToRead(ini);
  if (count < 0) return false;
  EngineList read;
  read.defaultIndex = ini.GetValue(kSection, kDefaultIndex, -1);
  for (int i = 0; i < count; ++i) {
    read.engines.push_back({ini.GetValue(kSection, EngineKey(i, u"Name"), kGoogleName),
                            ini.GetValue(kSection, EngineKey(i, u"Query"), kGoogleQuery),
                            ini.GetValue(kSection, EngineKey(i, u"PercentEncoding"), 1)});
  }
  list = std::move(read);
  return true;
}

void SetEngines(CIniFile& ini, const std::vector<EngineListEntry>& engines, int defaultIndex) {
  // The old section goes first, so engines of higher indices do not linger.
  ini.DeleteSection(kSection);
  ini.SetValue(kSection, kCount, static_cast<int>(engines.size()));
  ini.SetValue(kSection, kDefaultIndex, defaultIndex);
  for (size_t i = 0; i < engines.size(); ++i) {
    const int index = static_cast<int>(i);
    SetNameAndQuery(ini, index, engines[i].name, engines[i].query);
    SetPercentEncoding(ini, index, engines[i].percentEncoding);
  }
}

void SetDefaultEngines(CIniFile& ini, DefaultList list, FlagKeys flags) {
  const DefaultEngine(&engines)[2] = list == DefaultList::China ? kChinaList : kGeneralList;
  ini.SetValue(kSection, kCount, 2);
  ini.SetValue(kSection, kDefaultIndex, 0);
  for (int i = 0; i < 2; ++i) {
    SetNameAndQuery(ini, i, engines[i].name, engines[i].query);
    if (flags == FlagKeys::Write) SetPercentEncoding(ini, i, engines[i].percentEncoding);
  }
}

bool UpdateIniFile(const std::u16string& path, MissingFile missing,
                   const std::function<void(CIniFile&)>& change) {
  // A damaged options file is never lost to an engine list.
  return pelorn::UpdateIniFile(
             path,
             [&change](CIniFile& ini) {
               change(ini);
               return FileChange::Write;
             },
             missing == MissingFile::Create ? OnMissing::Create : OnMissing::Refuse,
             OnDamaged::Refuse)
      .ok();
}

}  // namespace pelorn::engine_list
