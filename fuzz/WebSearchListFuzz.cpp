// CWebSearchEngineManager::Load over options files built from the input: either the bytes as
// they stand, or a "SearchEngineList" section whose count, default index, keys and values come
// from the input. Whatever the file, loading must not crash, must hold a bounded list, and
// must leave a file it could not parse as it was.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <pelorn/platform/Text.h>
#include <pelorn/web_search/WebSearchEngineManager.h>

namespace {

const std::string& FilePath() {
  static const std::string path = "/tmp/fuzz-web-search-" + std::to_string(getpid()) + ".ini";
  return path;
}

std::string GeneratedList(FuzzedDataProvider& data) {
  std::string text = "[SearchEngineList]\n";
  text += "Count=" + std::to_string(data.ConsumeIntegralInRange<int>(-3, 40)) + "\n";
  if (data.ConsumeBool())
    text += "DefaultSearchEngine=" + std::to_string(data.ConsumeIntegralInRange<int>(-3, 40)) + "\n";
  static const char* const kFields[] = {"Name", "Query", "PercentEncoding", "name", "QUERY"};
  while (data.remaining_bytes() > 0) {
    const int index = data.ConsumeIntegralInRange<int>(-1, 40);
    const char* field = kFields[data.ConsumeIntegralInRange<size_t>(0, 4)];
    text += "SearchEngine" + std::to_string(index) + "." + field + "=" +
            data.ConsumeRandomLengthString(64) + "\n";
  }
  return text;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  const bool raw = data.ConsumeBool();
  const std::string text = raw ? data.ConsumeRemainingBytesAsString() : GeneratedList(data);
  {
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  auto& manager = CWebSearchEngineManager::GetInstance();
  const int loaded = manager.Load(pelorn::FromUtf8(FilePath()));
  // Engines that are not stored are invented up to 1000; stored ones (a key line each) are
  // all read.
  const auto keyLines = static_cast<size_t>(std::count(text.begin(), text.end(), '='));
  if (manager.GetList()->size() > 1000 + keyLines) std::abort();
  for (CWebSearchEngine* engine : *manager.GetList()) {
    if (!engine) std::abort();
    engine->GetQueryFormat();
  }
  manager.GetDefaultWSE()->GetQueryFormat();
  if (!loaded && ReadAll(FilePath()) != text) std::abort();  // an unreadable file stays as it was
  unlink(FilePath().c_str());
  return 0;
}
