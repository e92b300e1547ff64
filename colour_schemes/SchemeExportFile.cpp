/*
 * Turns a list of scheme names into numbered keys of an ini section and back. Reading goes from
 * the keys present to their indices, and only then to the values, so gaps in the numbering do no
 * harm. Writing numbers the names from 0 without gaps and sets the mark that the ownership test
 * compares.
 */
#include <pelorn/colour_schemes/SchemeExportFile.h>

#include <algorithm>
#include <climits>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

constexpr char16_t kNamesSection[] = u"Names";
constexpr char16_t kExporterKey[] = u"Exporter";
constexpr char16_t kExporterMark[] = u"PelornLib";

// The i of a key that the text "name%d" formats for some i >= 0, or -1.
int NameKeyIndex(const std::u16string& key) {
  const std::u16string folded = ToLower(key);
  if (folded.size() < 5 || folded.compare(0, 4, u"name") != 0) return -1;
  const std::u16string digits = folded.substr(4);
  // INT_MAX has ten digits, so longer text cannot fit and `value` cannot overflow. NameKey writes
  // no leading zeros, so "name07" gives -1 while "name0" gives 0.
  if (digits.size() > 10 || (digits.size() > 1 && digits[0] == u'0')) return -1;
  long long value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value <= INT_MAX ? static_cast<int>(value) : -1;
}

std::u16string NameKey(int index) { return csFmt(u"name%d", index); }

}  // namespace

std::vector<std::u16string> ReadExportNames(const CIniFile& ini) {
  const int count = ini.GetValue(kNamesSection, u"count", 0);
  std::vector<int> indices;
  for (const std::u16string& key : ini.GetKeyNames(kNamesSection)) {
    const int index = NameKeyIndex(key);
    if (index >= 0 && index < count) indices.push_back(index);
  }
  // Sorting by number puts "name10" after "name2". It also brings equal indices together, which
  // unique needs: "Name1" and "name1" both give 1.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

  std::vector<std::u16string> names;
  for (int index : indices) {
    std::u16string name = ini.GetValue(kNamesSection, NameKey(index), u"");
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

void WriteExportNames(CIniFile& ini, const std::vector<std::u16string>& names) {
  ini.SetValue(kNamesSection, kExporterKey, kExporterMark);
  ini.SetValue(kNamesSection, u"count", static_cast<int>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    ini.SetValue(kNamesSection, NameKey(static_cast<int>(i)), names[i]);
  }
}

bool IsOwnExportFile(const CIniFile& ini) {
  return ini.GetValue(kNamesSection, kExporterKey, u"") == kExporterMark;
}

}  // namespace pelorn
