/*
 * Holds the default engine by value and the other engines as heap objects it owns, all filled from
 * the options file. Load has to come first, because it sets the path that reloading and the
 * default-list writers use. Each read parses the file into a temporary list before the current
 * engines are replaced.
 */
#include <pelorn/web_search/WebSearchEngineManager.h>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/SystemLanguage.h>
#include <pelorn/web_search/EngineListFormat.h>

namespace {

constexpr LANGID kChinesePrc = 0x0804;

// Writes the default list with its "PercentEncoding" keys into the file, keeping everything
// else it holds; a file that exists but cannot be parsed is not replaced.
int WriteDefaultList(const std::u16string& path, pelorn::engine_list::DefaultList list) {
  using namespace pelorn::engine_list;
  return UpdateIniFile(path, MissingFile::Create,
                       [list](CIniFile& ini) { SetDefaultEngines(ini, list, FlagKeys::Write); })
             ? 1
             : 0;
}

}  // namespace

CWebSearchEngineManager& CWebSearchEngineManager::GetInstance() {
  // Initialization of a function-local static is thread-safe; the later calls on the instance take
  // no lock.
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
  // The result is ignored because the second read decides. If that fails too, engines loaded
  // earlier stay, although the path is already the new one.
  ReGenerateConfig();
  return _Load();
}

int CWebSearchEngineManager::_Load() {
  CIniFile ini;
  if (!ini.Read(m_strConfigPath)) return 0;
  pelorn::EngineList list;
  if (!pelorn::engine_list::ReadEngines(ini, list)) return 0;
  // Runs only after both reads succeeded, so a failure keeps the old engines; from here, pointers
  // taken from the old list dangle.
  RemoveAll();
  for (size_t i = 0; i < list.engines.size(); ++i) {
    const pelorn::EngineListEntry& e = list.engines[i];
    // With three engines and defaultIndex 1, entry 1 fills m_DefaultWSE and entries 0 and 2 become
    // list items 0 and 1. If no index matches, the default stays cleared.
    if (static_cast<int>(i) == list.defaultIndex) {
      m_DefaultWSE.SetValues(e.name, e.query, e.percentEncoding);
    } else {
      auto* engine = new CWebSearchEngine;
      engine->SetValues(e.name, e.query, e.percentEncoding);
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
  return WriteDefaultList(m_strConfigPath, pelorn::engine_list::DefaultList::General);
}

int CWebSearchEngineManager::GenerateChinaConfig() {
  return WriteDefaultList(m_strConfigPath, pelorn::engine_list::DefaultList::China);
}

int CWebSearchEngineManager::IsChiness() {
  // Compares the whole LANGID, so Chinese (Taiwan), 0x0404, gives 0 and leads to the general list.
  return GetSystemDefaultLangID() == kChinesePrc ? 1 : 0;
}

CWebSearchEngine* CWebSearchEngineManager::GetDefaultWSE() { return &m_DefaultWSE; }

// The vector itself outlives a reload, but its elements are deleted and replaced.
std::vector<CWebSearchEngine*>* CWebSearchEngineManager::GetList() { return &m_EngineList; }

void CWebSearchEngineManager::Enumerate() {}
