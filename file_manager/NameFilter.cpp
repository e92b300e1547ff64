#include <pelorn/file_manager/NameFilter.h>

#include <algorithm>
#include <cstddef>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {
bool IsAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
}  // namespace

NameFilter::NameFilter(std::u16string_view text) : m_folded(FoldCase(text)), m_ascii(IsAscii(m_folded)) {}

bool NameFilter::Matches(std::u16string_view name) const {
  if (m_folded.empty()) return true;
  // Most names are ASCII: searched as they are, without a folded copy of each. A name with
  // other characters is folded whole (a sign such as KELVIN folds to an ASCII letter).
  if (m_ascii) {
    const std::size_t n = m_folded.size();
    const char16_t first = m_folded[0];
    bool ascii = true;
    for (std::size_t i = 0; i < name.size(); ++i) {
      const char16_t c = name[i];
      if (c >= 0x80) {
        ascii = false;
        break;
      }
      if (AsciiLower(c) != first || name.size() - i < n) continue;
      std::size_t k = 1;
      while (k < n && AsciiLower(name[i + k]) == m_folded[k]) ++k;
      if (k == n) return true;
    }
    if (ascii) return false;
  }
  return FoldCase(name).find(m_folded) != std::u16string::npos;
}

}  // namespace pelorn
