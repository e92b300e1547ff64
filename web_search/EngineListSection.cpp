/*
 * Connects the management dialog's view of the engine list to the shared ini format code. Reading
 * parses the file and completes each query with a scheme in memory only; saving and writing
 * defaults pass an edit to the locked update, which refuses a missing file for a save but creates
 * one for defaults.
 */
#include <pelorn/web_search/EngineListSection.h>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/web_search/EngineListFormat.h>

namespace pelorn {
namespace {

std::u16string WithScheme(const std::u16string& query) {
  const std::u16string lower = ToLower(query);
  if (lower.starts_with(u"http://") || lower.starts_with(u"https://")) return query;
  return u"https://" + query;
}

}  // namespace

bool ReadEngineList(const std::u16string& path, EngineList& list) {
  CIniFile ini;
  if (!ini.Read(path)) return false;
  EngineList read;
  if (!engine_list::ReadEngines(ini, read)) return false;
  for (EngineListEntry& engine : read.engines) engine.query = WithScheme(engine.query);
  list = std::move(read);
  return true;
}

bool SaveEngineList(const std::u16string& path, const std::vector<EngineListEntry>& engines,
                    int defaultIndex) {
  return engine_list::UpdateIniFile(path, engine_list::MissingFile::Refuse, [&](CIniFile& ini) {
    engine_list::SetEngines(ini, engines, defaultIndex);
  });
}

bool WriteDefaultEngineList(const std::u16string& path, bool chinaList) {
  // Only the names and queries: a "PercentEncoding" key already there stays as it is.
  engine_list::UpdateIniFile(path, engine_list::MissingFile::Create, [&](CIniFile& ini) {
    engine_list::SetDefaultEngines(
        ini, chinaList ? engine_list::DefaultList::China : engine_list::DefaultList::General,
        engine_list::FlagKeys::Leave);
  });
  // The update's own result is not used, so a file that exists but was left alone because it
  // cannot be parsed also gives true.
  return DoesFileExist(path) != 0;
}

bool PrefersChinaEngineList(LANGID language) {
  return language == 0x0404 || language == 0x0C04 || language == 0x1404;
}

}  // namespace pelorn
