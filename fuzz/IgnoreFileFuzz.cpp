// The ignore file as a hand edit may leave it: any bytes are read as the ini text, the entries
// are taken from it and compiled, and names (including ones built from the input, with lone
// surrogates) are matched. Nothing may crash, hang or match outside the rule list.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/IniFile.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CIniFile file;
  file.Parse(std::string(reinterpret_cast<const char*>(data), size));
  const auto entries = pelorn::ReadIgnoreEntries(file);
  const pelorn::IgnoreRules rules(entries);
  if (rules.Count() != static_cast<int>(entries.size())) std::abort();
  std::u16string raw(size / 2, u'\0');
  std::memcpy(raw.data(), data, raw.size() * 2);
  for (const std::u16string& name : {std::u16string(u"notes.txt"), std::u16string(u"\xD800x"), raw}) {
    const int hit = rules.FirstMatch(name);
    if (hit < -1 || hit >= rules.Count()) std::abort();
  }
  // The same entries written and read again are the same entries.
  CIniFile again;
  pelorn::StoreIgnoreEntries(again, entries);
  CIniFile reread;
  reread.Parse(again.Serialize());
  if (pelorn::ReadIgnoreEntries(reread) != entries) std::abort();
  return 0;
}
