#pragma once
// UTF-16 text helpers shared by every subsystem: conversions, trimming, case rules
// and printf-style formatting into UTF-16.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {

// UTF-8 to UTF-16; malformed sequences become U+FFFD.
PELORN_API std::u16string FromUtf8(std::string_view utf8);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
PELORN_API std::string ToUtf8(std::u16string_view utf16);

// White space at both ends removed (space, tab, CR, LF, VT, FF and Unicode white space).
PELORN_API std::u16string Trim(std::u16string_view text);
PELORN_API std::u16string TrimLeft(std::u16string_view text);
PELORN_API std::u16string TrimRight(std::u16string_view text);
// The same trimming as a view into `text`.
PELORN_API std::u16string_view TrimView(std::u16string_view text);

// Full Unicode case folding, locale independent (no Turkish dotless-i surprises).
PELORN_API std::u16string ToLower(std::u16string_view text);
PELORN_API std::u16string ToUpper(std::u16string_view text);
// <0, 0, >0 comparing the case-folded texts.
PELORN_API int CompareNoCase(std::u16string_view a, std::u16string_view b);
PELORN_API bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
PELORN_API bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix);
// The case-folded form used as a lookup key (equal for texts equal without regard to case).
PELORN_API std::u16string FoldCase(std::u16string_view text);

// Every occurrence of `from` replaced by `to`; returns the number of replacements.
PELORN_API int ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to);
// Fields of `text` split at `separator` (an empty text is one empty field).
PELORN_API std::vector<std::u16string> Split(std::u16string_view text, char16_t separator);

// Decimal integer parse in the manner of the platform's ini reader: optional white space,
// optional sign, digits; "0x" prefix for hexadecimal. A number beyond the 64-bit range gives
// the nearest end of it. False when no digit was found.
PELORN_API bool ParseInt(std::u16string_view text, long long& value);

// One argument of csFmt.
using FmtArg = std::variant<long long, unsigned long long, double, std::u16string>;

// printf-style formatting: %d %i %u %x %X %o %c %s %ls %f %g %e %%, with flags, width
// and precision. %s takes text (UTF-16), the integer conversions take integers.
// A missing or mismatched argument prints nothing for that conversion, never crashes.
PELORN_API std::u16string FormatArgs(std::u16string_view format, const std::vector<FmtArg>& args);

namespace detail {
inline FmtArg ToFmtArg(int v) { return static_cast<long long>(v); }
inline FmtArg ToFmtArg(long v) { return static_cast<long long>(v); }
inline FmtArg ToFmtArg(long long v) { return v; }
inline FmtArg ToFmtArg(unsigned v) { return static_cast<unsigned long long>(v); }
inline FmtArg ToFmtArg(unsigned long v) { return static_cast<unsigned long long>(v); }
inline FmtArg ToFmtArg(unsigned long long v) { return v; }
inline FmtArg ToFmtArg(char16_t v) { return static_cast<unsigned long long>(v); }
inline FmtArg ToFmtArg(double v) { return v; }
inline FmtArg ToFmtArg(const std::u16string& v) { return v; }
inline FmtArg ToFmtArg(std::u16string_view v) { return std::u16string(v); }
inline FmtArg ToFmtArg(const char16_t* v) { return std::u16string(v ? v : u""); }
}  // namespace detail

}  // namespace pelorn

// Formatted UTF-16 string, type-safe: csFmt(u"%s\\%d", name, 3).
template <class... Args>
std::u16string csFmt(std::u16string_view format, const Args&... args) {
  return pelorn::FormatArgs(format, {pelorn::detail::ToFmtArg(args)...});
}

// An 8-bit (UTF-8) copy of a UTF-16 text, for calls that take char strings.
class PELORN_API CAnsiString {
 public:
  explicit CAnsiString(std::u16string_view text) : m_str(pelorn::ToUtf8(text)) {}
  const char* c_str() const { return m_str.c_str(); }
  operator const char*() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }
  int GetLength() const { return static_cast<int>(m_str.size()); }

 private:
  std::string m_str;
};

// The text of the last system error (errno), localised by the C library.
PELORN_API std::u16string GetLastErrorString();
PELORN_API std::u16string GetLastErrorString(int errorCode);
