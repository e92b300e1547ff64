#include <pelorn/web_search/WebSearchEngineManager.h>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/SystemLanguage.h>
#include <pelorn/platform/Text.h>

namespace {

constexpr char16_t kSection[] = u"SearchEngineList";
constexpr char16_t kGoogleName[] = u"Google";
constexpr char16_t kGoogleQuery[] = u"https://www.google.com/search?q=%s";
constexpr char16_t kBingQuery[] = u"https://www.bing.com/search?q=%s";
constexpr char16_t kBaiduQuery[] = u"http://www.baidu.com/s?wd=%s";
constexpr LANGID kChinesePrc = 0x0804;

// A damaged "Count" must not make the reader allocate without end.
constexpr int kMaxEngines = 1000;

std::u16string EngineKey(int index, const char16_t* field) {
  return csFmt(u"SearchEngine%d.%s", index, field);
}

}  // namespace

CWebSearchEngineManager& CWebSearchEngineManager::GetInstance() {
  static CWebSearchEngineManager instance;
  return instance;
}

CWebSearchEngineManager::CWebSearchEngineManager() = default;

CWebSearchEngineManager::~CWebSearchEngineManager() {
  for (CWebSearchEngine* engine : m_EngineList) delete engine;
}

int CWebSearchEngineManager::Load(const std::u16string& path) {
  m_strConfigPath = path;
  if (_Load()) return 1;
  ReGenerateConfig();
  return _Load();
}

int CWebSearchEngineManager::_Load() {
  CIniFile ini;
  if (!ini.Read(m_strConfigPath)) return 0;
  int count = ini.GetValue(kSection, u"Count", -1);
  const int defaultIndex = ini.GetValue(kSection, u"DefaultSearchEngine", -1);
  if (count < 0) return 0;
  if (count > kMaxEngines) count = kMaxEngines;
  RemoveAll();
  for (int i = 0; i < count; ++i) {
    const std::u16string name = ini.GetValue(kSection, EngineKey(i, u"Name"), kGoogleName);
    const std::u16string query = ini.GetValue(kSection, EngineKey(i, u"Query"), kGoogleQuery);
    const int percentEncoding = ini.GetValue(kSection, EngineKey(i, u"PercentEncoding"), 1);
    if (i == defaultIndex) {
      m_DefaultWSE.SetValues(name, query, percentEncoding);
    } else {
      auto* engine = new CWebSearchEngine;
      engine->SetValues(name, query, percentEncoding);
      m_EngineList.push_back(engine);
    }
  }
  return 1;
}

int CWebSearchEngineManager::ReLoad() { return _Load(); }

void CWebSearchEngineManager::RemoveAll() {
  for (CWebSearchEngine* engine : m_EngineList) delete engine;
  m_EngineList.clear();
  m_DefaultWSE.Clear();
}

int CWebSearchEngineManager::ReGenerateConfig() {
  return IsChiness() ? GenerateChinaConfig() : GenerateGeneralConfig();
}

int CWebSearchEngineManager::GenerateGeneralConfig() {
  return WriteDefaultList({{kGoogleName, kGoogleQuery, 1}, {u"Bing", kBingQuery, 1}});
}

int CWebSearchEngineManager::GenerateChinaConfig() {
  return WriteDefaultList({{u"Baidu", kBaiduQuery, 0}, {u"Bing", kBingQuery, 1}});
}

// One locked read-modify-write: the file's other sections and keys stay as they are, and a
// file that exists but cannot be parsed is not replaced.
int CWebSearchEngineManager::WriteDefaultList(const DefaultEngine (&engines)[2]) {
  const std::string path = pelorn::ToUtf8(m_strConfigPath);
  if (path.empty()) return 0;
  pelorn::FileLock lock(path);
  if (!lock.Locked()) return 0;
  std::string bytes;
  CIniFile ini;
  switch (pelorn::ReadFileBytes(path, bytes)) {
    case pelorn::FileReadResult::Failed: return 0;
    case pelorn::FileReadResult::Missing: break;
    case pelorn::FileReadResult::Ok:
      if (!ini.Parse(bytes)) return 0;
      break;
  }
  ini.SetValue(kSection, u"Count", 2);
  ini.SetValue(kSection, u"DefaultSearchEngine", 0);
  for (int i = 0; i < 2; ++i) {
    ini.SetValue(kSection, EngineKey(i, u"Name"), engines[i].name);
    ini.SetValue(kSection, EngineKey(i, u"Query"), engines[i].query);
    ini.SetValue(kSection, EngineKey(i, u"PercentEncoding"), engines[i].percentEncoding);
  }
  return pelorn::WriteFileAtomically(path, ini.Serialize()) ? 1 : 0;
}

int CWebSearchEngineManager::IsChiness() {
  return GetSystemDefaultLangID() == kChinesePrc ? 1 : 0;
}

CWebSearchEngine* CWebSearchEngineManager::GetDefaultWSE() { return &m_DefaultWSE; }

std::vector<CWebSearchEngine*>* CWebSearchEngineManager::GetList() { return &m_EngineList; }

void CWebSearchEngineManager::Enumerate() {}
