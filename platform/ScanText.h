#pragma once
// Small character tests shared by the text-format readers of this folder (internal).
#include <string_view>

namespace pelorn::scan {

inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Spaces and tabs removed at both ends.
inline std::u16string_view TrimBlanks(std::u16string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The value of a hexadecimal digit, or -1.
inline int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace pelorn::scan
