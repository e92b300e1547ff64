#include <pelorn/settings/OptionsFileCheck.h>

#include <algorithm>
#include <map>
#include <vector>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/IniLines.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>
#include <pelorn/settings/OptionTable.h>

namespace pelorn {
namespace {

// Edits between two case-folded texts, a swap of neighbours counting as one (the optimal
// string alignment distance).
size_t EditDistance(const std::u16string& a, const std::u16string& b) {
  const size_t n = a.size(), m = b.size();
  std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = 1; j <= m; ++j) {
      const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[n][m];
}

std::u16string Number(int value) { return csFmt(u"%d", value); }

}  // namespace

bool IsWholeNumber(std::u16string_view text) {
  const std::u16string trimmed = Trim(text);
  std::u16string_view rest = trimmed;
  if (!rest.empty() && (rest[0] == u'-' || rest[0] == u'+')) rest.remove_prefix(1);
  bool hex = false;
  if (rest.size() > 2 && rest[0] == u'0' && (rest[1] == u'x' || rest[1] == u'X')) {
    hex = true;
    rest.remove_prefix(2);
  }
  if (rest.empty()) return false;
  return std::all_of(rest.begin(), rest.end(), [hex](char16_t c) {
    return (c >= u'0' && c <= u'9') || (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
  });
}

std::u16string NearestOptionKey(std::u16string_view key) {
  // Long keys bear more slips; short ones few, so that "Foo" suggests nothing.
  const std::u16string folded = FoldCase(std::u16string(key));
  if (folded.size() > 64) return {};  // far longer than any key: no slip, and no long compare
  const size_t allowed = std::clamp<size_t>(folded.size() / 4, 1, 3);
  std::u16string best;
  size_t bestDistance = allowed + 1;
  for (const OptionKey& row : OptionTable()) {
    if (!row.IsKey()) continue;
    const size_t distance = EditDistance(folded, FoldCase(std::u16string(row.key)));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = row.key;
    }
  }
  return best;
}

std::vector<OptionFinding> CheckOptionsFile(std::string_view bytes) {
  std::u16string text;
  if (!DecodeSettingsText(bytes, text)) return {OptionFinding{}};
  std::vector<OptionFinding> findings;
  std::map<std::u16string, int> firstLine;  // folded key -> the line Load reads
  for (const IniLine& entry : ReadIniLines(text)) {
    if (!EqualsNoCase(entry.section, kOptionsSection)) continue;
    OptionFinding f;
    f.kind = OptionFindingKind::Shadowed;
    f.line = entry.line;
    f.key = entry.key;
    f.value = entry.value;
    if (auto [first, isFirst] = firstLine.try_emplace(FoldCase(entry.key), entry.line); !isFirst) {
      f.earlierLine = first->second;
      findings.push_back(f);
      continue;
    }
    // The record's lookup ignores case, as the ini reader does.
    const OptionKey* row = nullptr;
    for (const OptionKey& candidate : OptionTable())
      if (candidate.IsKey() && EqualsNoCase(entry.key, candidate.key)) row = &candidate;
    if (!row) {
      f.kind = OptionFindingKind::UnknownKey;
      f.nearest = NearestOptionKey(entry.key);
      findings.push_back(f);
      continue;
    }
    if (row->type != OptionType::Int || row->rule == OptionRule::AlwaysOne) continue;
    CIniFile one;
    one.SetValue(kOptionsSection, row->key, entry.value);
    const int read = one.GetValue(kOptionsSection, row->key, row->intDefault);
    const bool fallsBack = row->rule == OptionRule::FallbackOutsideRange && !row->InRange(read);
    f.loaded = Number(fallsBack ? row->intDefault : read);
    if (!IsWholeNumber(entry.value)) {
      f.kind = OptionFindingKind::NotANumber;
      findings.push_back(f);
    } else if (!row->InRange(read)) {
      f.kind = OptionFindingKind::OutOfRange;
      f.lowest = row->minValue;
      f.highest = row->maxValue;
      findings.push_back(f);
    }
  }
  return findings;
}

}  // namespace pelorn
