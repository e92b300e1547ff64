#include <pelorn/file_manager/NameFilter.h>

#include <algorithm>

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
  // Most names are ASCII: searched as they are, without a folded copy of each.
  if (m_ascii && IsAscii(name)) {
    const auto hit = std::search(name.begin(), name.end(), m_folded.begin(), m_folded.end(),
                                 [](char16_t a, char16_t b) { return AsciiLower(a) == b; });
    return hit != name.end();
  }
  return FoldCase(name).find(m_folded) != std::u16string::npos;
}

}  // namespace pelorn
