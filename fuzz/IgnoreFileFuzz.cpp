// The ignore file as a hand edit may leave it: any bytes are read as the ini text, the entries
// are taken from it and compiled, and names (including ones built from the input, with lone
// surrogates) are matched. Nothing may crash, hang or match outside the rule list.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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
  // Each rule alone, to check that rules joined in one pattern give the first match in list
  // order that trying them one by one gives.
  std::vector<std::unique_ptr<pelorn::IgnoreRules>> alone;
  for (const pelorn::IgnoreEntry& entry : entries)
    alone.push_back(std::make_unique<pelorn::IgnoreRules>(std::vector<pelorn::IgnoreEntry>{entry}));
  pelorn::IgnoreMatchBudget budget;
  for (const std::u16string& name : {std::u16string(u"notes.txt"), std::u16string(u"\xD800x"), raw}) {
    const int hit = rules.FirstMatch(name);
    if (hit < -1 || hit >= rules.Count()) std::abort();
    int first = -1;
    for (std::size_t i = 0; i < alone.size() && first < 0; ++i)
      if (alone[i]->Matches(name)) first = static_cast<int>(i);
    if (hit != first) std::abort();
    // Within a listing's budget: the same answer until it is spent, none after.
    const bool spent = budget.Spent();
    const int counted = rules.FirstMatch(name, budget);
    if (counted != (spent ? -1 : hit)) std::abort();
  }
  // The same entries written and read again are the same entries.
  CIniFile again;
  pelorn::StoreIgnoreEntries(again, entries);
  CIniFile reread;
  reread.Parse(again.Serialize());
  if (pelorn::ReadIgnoreEntries(reread) != entries) std::abort();
  return 0;
}
