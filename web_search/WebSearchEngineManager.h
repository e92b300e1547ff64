#pragma once
// The process-wide list of configured web search engines: the default engine and the others,
// read from the "SearchEngineList" section of the options file. A file without a list gets a
// default list chosen by the system language.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/web_search/WebSearchEngine.h>

class PELORN_API CWebSearchEngineManager {
 public:
  // The single instance, made on first use and destroyed when the process ends.
  static CWebSearchEngineManager& GetInstance();

  CWebSearchEngineManager(const CWebSearchEngineManager&) = delete;
  CWebSearchEngineManager& operator=(const CWebSearchEngineManager&) = delete;

  // Remembers `path` and reads the list from it; when the file has no list, writes the
  // default list for the system language into it (keeping its other sections) and reads
  // again. 1 when a list was read.
  int Load(const std::u16string& path);
  // Reads the list from the remembered path. 0 with nothing changed when the file is
  // missing, cannot be parsed or holds no list ("Count" missing or negative).
  int _Load();
  // Reads the list again after it was edited; 0 with nothing changed when the file is gone.
  int ReLoad();
  // Deletes the listed engines; the default engine becomes the empty "no search engine".
  void RemoveAll();
  // Writes the China list when IsChiness, else the general list. 1 when written.
  int ReGenerateConfig();
  // Write the general ("Google", "Bing") or China ("Baidu", "Bing") default list into the
  // file, keeping everything else it holds. 0 when the write fails, and when the file exists
  // but cannot be read or parsed (it is then left as it is).
  int GenerateGeneralConfig();
  int GenerateChinaConfig();
  // 1 when the system default language is Chinese (PRC), 0x0804.
  int IsChiness();
  // The default engine, never null (it may be empty, see CWebSearchEngine::IsEmpty); valid
  // until the next Load, ReLoad or RemoveAll.
  CWebSearchEngine* GetDefaultWSE();
  // The other engines in file order; owned by the manager, valid until the next Load,
  // ReLoad or RemoveAll.
  std::vector<CWebSearchEngine*>* GetList();
  // Does nothing; kept for callers that expect it.
  void Enumerate();

 private:
  CWebSearchEngineManager();
  virtual ~CWebSearchEngineManager();

  std::u16string m_strConfigPath;
  CWebSearchEngine m_DefaultWSE;
  std::vector<CWebSearchEngine*> m_EngineList;
};
