#include "NaturalOrder.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cwctype>

namespace pelorn {
namespace {

// The terminator stands past the end, as in the NUL-terminated form.
inline char16_t At(std::u16string_view s, std::size_t i) { return i < s.size() ? s[i] : u'\0'; }

inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

inline bool IsSpace(char16_t c) {
  if (c < 0x80) return c == u' ' || (c >= u'\t' && c <= u'\r');
  return std::iswspace(static_cast<wint_t>(c)) != 0;
}

inline char16_t Upper(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  if (c >= 0xD800 && c <= 0xDFFF) return c;  // a surrogate half has no case of its own
  return static_cast<char16_t>(u_toupper(c));
}

// Digit runs from i and j, compared from the left: 0 when equal so far (positions moved past
// both runs), else the result.
int CompareLeft(std::u16string_view a, std::size_t& i, std::u16string_view b, std::size_t& j) {
  for (;; ++i, ++j) {
    const bool da = IsDigit(At(a, i)), db = IsDigit(At(b, j));
    if (!da && !db) return 0;
    if (!da) return -1;
    if (!db) return +1;
    if (At(a, i) < At(b, j)) return -1;
    if (At(a, i) > At(b, j)) return +1;
  }
}

// Digit runs compared by value (the longer run is greater; for equal lengths the first
// difference decides).
int CompareRight(std::u16string_view a, std::size_t& i, std::u16string_view b, std::size_t& j) {
  int bias = 0;
  for (;; ++i, ++j) {
    const bool da = IsDigit(At(a, i)), db = IsDigit(At(b, j));
    if (!da && !db) return bias;
    if (!da) return -1;
    if (!db) return +1;
    if (bias == 0) {
      if (At(a, i) < At(b, j)) bias = -1;
      else if (At(a, i) > At(b, j)) bias = +1;
    }
  }
}

}  // namespace

int CompareNatural(std::u16string_view a, std::u16string_view b) {
  // Equal leading units decide nothing, except inside a run of digits that goes on past them
  // (its value is still open), so the walk starts at the beginning of that run. The walk is
  // in lockstep over equal text, so starting there gives the same answer as from the start.
  const std::size_t common = static_cast<std::size_t>(
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())), b.begin()).first -
      a.begin());
  std::size_t i = common;
  while (i > 0 && IsDigit(a[i - 1])) --i;
  std::size_t j = i;
  // The usual case: two letters that differ other than by case decide at once.
  if (i == common && i < a.size() && i < b.size()) {
    const char16_t ca = a[i], cb = b[i];
    if (!IsDigit(ca) && !IsDigit(cb) && !IsSpace(ca) && !IsSpace(cb)) {
      const char16_t ua = Upper(ca), ub = Upper(cb);
      if (ua != ub) return ua < ub ? -1 : 1;
    }
  }

  for (;;) {
    while (IsSpace(At(a, i))) ++i;
    while (IsSpace(At(b, j))) ++j;
    char16_t ca = At(a, i), cb = At(b, j);
    if (IsDigit(ca) && IsDigit(cb)) {
      const int result = (ca == u'0' || cb == u'0') ? CompareLeft(a, i, b, j) : CompareRight(a, i, b, j);
      if (result != 0) return result;
      ca = At(a, i);
      cb = At(b, j);
    }
    if (ca == 0 && cb == 0 && i >= a.size() && j >= b.size()) return 0;
    const char16_t ua = Upper(ca), ub = Upper(cb);
    if (ua < ub) return -1;
    if (ua > ub) return +1;
    ++i;
    ++j;
  }
}

}  // namespace pelorn
