#include <pelorn/platform/Text.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace pelorn {
namespace {

// UChar and char16_t are both 16-bit units, so the text is viewed in place without a copy.
const UChar* AsUChar(std::u16string_view s) { return reinterpret_cast<const UChar*>(s.data()); }

// Case changes can lengthen a text, so an overflow is retried once with the length ICU reports.
// Upper-casing ten "ß" starts with 18 units, needs 20 and succeeds on the second attempt. Any
// other failure returns the input unchanged.
template <class Fn>
std::u16string TransformIcu(std::u16string_view text, Fn fn) {
  std::u16string out(text.size() + 8, u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t len = fn(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                     AsUChar(text), static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.assign(static_cast<size_t>(len), u'\0');
      continue;
    }
    if (U_FAILURE(status)) return std::u16string(text);
    out.resize(static_cast<size_t>(len));
    return out;
  }
  return std::u16string(text);
}

bool IsSpace(char16_t c) {
  if (c < 0x80) return c == u' ' || (c >= u'\t' && c <= u'\r');  // no other ASCII white space
  return u_isUWhiteSpace(c);
}

// Text of ASCII characters only converts unit for unit, without ICU: most settings texts.
template <class Unit>
bool IsAsciiUnits(const Unit* text, size_t size) {
  unsigned bits = 0;
  for (size_t i = 0; i < size; ++i) bits |= static_cast<unsigned>(text[i]);
  return bits < 0x80;
}

}  // namespace

std::u16string FromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  if (IsAsciiUnits(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size()))
    return std::u16string(utf8.begin(), utf8.end());
  std::u16string out(utf8.size(), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t len = 0;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                       &len, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                       &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<size_t>(len));
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  if (utf16.empty()) return {};
  if (IsAsciiUnits(utf16.data(), utf16.size())) return std::string(utf16.begin(), utf16.end());
  std::string out(utf16.size() * 3, '\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t len = 0;
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &len, AsUChar(utf16),
                     static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<size_t>(len));
  return out;
}

// A text of nothing but white space leaves an empty result.
std::u16string TrimLeft(std::u16string_view text) {
  size_t b = 0;
  while (b < text.size() && IsSpace(text[b])) ++b;
  return std::u16string(text.substr(b));
}

std::u16string TrimRight(std::u16string_view text) {
  size_t e = text.size();
  while (e > 0 && IsSpace(text[e - 1])) --e;
  return std::u16string(text.substr(0, e));
}

std::u16string_view TrimView(std::u16string_view text) {
  size_t b = 0;
  while (b < text.size() && IsSpace(text[b])) ++b;
  size_t e = text.size();
  while (e > b && IsSpace(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::u16string Trim(std::u16string_view text) { return std::u16string(TrimView(text)); }

// The empty locale name selects ICU's root rules: "I" becomes "i" even on a Turkish system, where
// the default locale would give a dotless letter.
std::u16string ToLower(std::u16string_view text) {
  return TransformIcu(text, [](UChar* d, int32_t dc, const UChar* s, int32_t sl, UErrorCode* st) {
    return u_strToLower(d, dc, s, sl, "", st);
  });
}

std::u16string ToUpper(std::u16string_view text) {
  return TransformIcu(text, [](UChar* d, int32_t dc, const UChar* s, int32_t sl, UErrorCode* st) {
    return u_strToUpper(d, dc, s, sl, "", st);
  });
}

// Meant for keys to compare rather than text to show: full folding may change the length, as "ß"
// becomes "ss".
std::u16string FoldCase(std::u16string_view text) {
  // ASCII fast path: the common case for keys and section names.
  bool ascii = true;
  for (char16_t c : text) {
    if (c >= 0x80) { ascii = false; break; }
  }
  if (ascii) {
    std::u16string out(text);
    for (char16_t& c : out) {
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    }
    return out;
  }
  return TransformIcu(text, [](UChar* d, int32_t dc, const UChar* s, int32_t sl, UErrorCode* st) {
    return u_strFoldCase(d, dc, s, sl, U_FOLD_CASE_DEFAULT, st);
  });
}

// Uses full case folding, so "Straße" equals "STRASSE". The order is that of folded code units,
// not a dictionary's.
int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  int r = u_strCaseCompare(AsUChar(a), static_cast<int32_t>(a.size()), AsUChar(b),
                           static_cast<int32_t>(b.size()), U_FOLD_CASE_DEFAULT, &status);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  // ASCII fast path: names of settings nearly always are; folding keeps an ASCII text's length.
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  size_t i = 0;
  // Stops at the end of either text or at the first non-ASCII unit in either; everything before
  // that point is already known to match.
  for (; i < a.size() && i < b.size() && a[i] < 0x80 && b[i] < 0x80; ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  if (i == a.size() && i == b.size()) return true;
  // With no non-ASCII unit at the stopping point, one text has simply ended first, as with "abc"
  // and "abcd". Otherwise ICU must decide: "ss" against "ß" stops at once and is equal.
  if ((i == a.size() || a[i] < 0x80) && (i == b.size() || b[i] < 0x80)) return false;
  return CompareNoCase(a.substr(i), b.substr(i)) == 0;
}

// The length test comes first because the subtraction would wrap for a suffix longer than the
// text. An empty suffix matches any text.
bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

int ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
  // An empty pattern is found at every position without advancing, so the loop below would never
  // end.
  if (from.empty()) return 0;
  size_t pos = text.find(from);
  if (pos == std::u16string::npos) return 0;
  // Built in one pass: replacing in place would move the rest of the text at every match,
  // which is quadratic for a long value with many matches.
  std::u16string result;
  result.reserve(text.size());
  int count = 0;
  size_t start = 0;
  // Matches do not overlap and inserted text is not searched again: replacing "aa" by "b" in "aaa"
  // gives "ba" and a count of 1.
  for (; pos != std::u16string::npos; pos = text.find(from, start)) {
    result.append(text, start, pos - start);
    result.append(to);
    start = pos + from.size();
    ++count;
  }
  result.append(text, start, std::u16string::npos);
  // The text changes only here, so `from` and `to` may be views into it.
  text = std::move(result);
  return count;
}

// Gives one field more than there are separators: "a,,b" yields "a", "" and "b", and an empty text
// yields one empty field.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> fields;
  size_t start = 0;
  for (;;) {
    size_t pos = text.find(separator, start);
    if (pos == std::u16string_view::npos) {
      fields.emplace_back(text.substr(start));
      return fields;
    }
    fields.emplace_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

// Reads leading white space, one sign, an optional 0x and digits, and ignores what follows: "12px"
// gives 12. Without a digit it returns false and leaves `value` alone.
bool ParseInt(std::u16string_view text, long long& value) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int base = 10;
  // A bare "0x" takes this branch, finds no digit after it and fails.
  if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // Accumulated up to one past the largest magnitude, where it stays (out-of-range numbers
  // saturate instead of wrapping).
  const unsigned long long limit = static_cast<unsigned long long>(INT64_MAX) + 1;
  unsigned long long acc = 0;
  bool any = false;
  for (; i < text.size(); ++i) {
    char16_t c = text[i];
    int digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else break;
    any = true;
    const auto b = static_cast<unsigned>(base), d = static_cast<unsigned>(digit);
    // Tests before multiplying, so nothing wraps. With 9223372036854775808 the last step has acc
    // equal to (limit - 8) / 10, not above it, and lands exactly on the limit; one more digit
    // keeps it there.
    acc = acc > (limit - d) / b ? limit : acc * b + d;
  }
  if (!any) return false;
  // The magnitude 2^63 does not fit a long long to be negated, so the minimum is returned
  // directly.
  if (negative) value = acc >= limit ? INT64_MIN : -static_cast<long long>(acc);
  else value = acc >= limit ? INT64_MAX : static_cast<long long>(acc);
  return true;
}

namespace {

// One conversion of a format text: flags, width, precision, length letters and the letter.
struct ConversionSpec {
  std::string flags;
  std::string width;
  std::string precision;  // with the leading '.'
  // Stays 0 when the format text ends before a letter, which FormatArgs takes as the end of its
  // work.
  char16_t letter = 0;
};

// `i` is the index just after the '%'; the result is the index after the letter. Length letters
// are skipped, not stored, since the argument carries its own type.
size_t ParseSpec(std::u16string_view f, size_t i, ConversionSpec& spec) {
  while (i < f.size() && std::u16string_view(u"-+ #0").find(f[i]) != std::u16string_view::npos)
    spec.flags += static_cast<char>(f[i++]);
  while (i < f.size() && f[i] >= u'0' && f[i] <= u'9') spec.width += static_cast<char>(f[i++]);
  if (i < f.size() && f[i] == u'.') {
    spec.precision += '.';
    ++i;
    while (i < f.size() && f[i] >= u'0' && f[i] <= u'9')
      spec.precision += static_cast<char>(f[i++]);
  }
  while (i < f.size() && std::u16string_view(u"hlLqjzt").find(f[i]) != std::u16string_view::npos) ++i;
  if (i < f.size()) spec.letter = f[i++];
  // A format text may come from a host's resource module: bound absurd widths and
  // precisions instead of failing on them.
  if (spec.width.size() > 4) spec.width = "9999";
  // The leading dot counts, so up to four digits are kept as written. The bound also keeps the
  // std::stoul calls in PadText within range.
  if (spec.precision.size() > 5) spec.precision = ".9999";
  return i;
}

// The whole output of one snprintf conversion, however long (a wide field or a large "%f");
// empty when the conversion fails.
template <class T>
std::string Printed(const char* fmt, T v) {
  // snprintf returns the full length even when it cuts the output, so a second call with exactly
  // that room and a NUL is enough.
  char buf[128];
  int n = std::snprintf(buf, sizeof buf, fmt, v);
  if (n < 0) return {};
  if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), fmt, v);
  out.resize(static_cast<size_t>(n));
  return out;
}

// Rebuilds a narrow format from the parsed parts and adds "ll" itself, so the format always fits
// the type passed to Printed.
std::string PrintNumber(const ConversionSpec& spec, const FmtArg& arg) {
  std::string fmt = "%" + spec.flags + spec.width + spec.precision;
  char letter = static_cast<char>(spec.letter);
  switch (letter) {
    case 'd': case 'i': {
      long long v = std::holds_alternative<long long>(arg) ? std::get<long long>(arg)
                   : std::holds_alternative<unsigned long long>(arg)
                       ? static_cast<long long>(std::get<unsigned long long>(arg)) : 0;
      return Printed((fmt + "lld").c_str(), v);
    }
    case 'u': case 'x': case 'X': case 'o': {
      // A signed argument is cut to 32 bits, so -1 with %x prints ffffffff, as a 32-bit int would.
      unsigned long long v = std::holds_alternative<unsigned long long>(arg)
                                 ? std::get<unsigned long long>(arg)
                             : std::holds_alternative<long long>(arg)
                                 ? static_cast<unsigned long long>(
                                       static_cast<unsigned int>(std::get<long long>(arg)))
                                 : 0;
      // A signed value above 32 bits is kept whole: 4294967296 with %x prints 100000000.
      if (std::holds_alternative<long long>(arg) && std::get<long long>(arg) > UINT32_MAX)
        v = static_cast<unsigned long long>(std::get<long long>(arg));
      return Printed((fmt + "ll" + letter).c_str(), v);
    }
    default: {
      double v = std::holds_alternative<double>(arg) ? std::get<double>(arg)
                 : std::holds_alternative<long long>(arg)
                     ? static_cast<double>(std::get<long long>(arg)) : 0.0;
      return Printed((fmt + letter).c_str(), v);
    }
  }
}

// Precision is the most units taken and width the fewest written: "%-5.3s" with "abcdef" gives
// "abc" and two spaces. A lone dot means a precision of zero.
std::u16string PadText(const ConversionSpec& spec, std::u16string text) {
  if (!spec.precision.empty()) {
    size_t max = spec.precision.size() > 1 ? std::stoul(spec.precision.substr(1)) : 0;
    if (text.size() > max) text.resize(max);
  }
  size_t width = spec.width.empty() ? 0 : std::stoul(spec.width);
  if (text.size() < width) {
    std::u16string pad(width - text.size(), u' ');
    text = spec.flags.find('-') != std::string::npos ? text + pad : pad + text;
  }
  return text;
}

}  // namespace

// Arguments are taken in order, one for each conversion, even one that prints nothing, so later
// conversions stay matched to theirs. "%%" takes none.
std::u16string FormatArgs(std::u16string_view f, const std::vector<FmtArg>& args) {
  std::u16string out;
  out.reserve(f.size() + 16 * args.size());
  size_t next = 0;
  for (size_t i = 0; i < f.size();) {
    if (f[i] != u'%') {
      out += f[i++];
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == u'%') {
      out += u'%';
      i += 2;
      continue;
    }
    ConversionSpec spec;
    i = ParseSpec(f, i + 1, spec);
    // An unfinished conversion at the end is dropped: "50%" gives "50".
    if (spec.letter == 0) break;
    const FmtArg* arg = next < args.size() ? &args[next] : nullptr;
    ++next;
    // Too few arguments leave gaps but keep the plain text: "%s-%s" with only "a" gives "a-".
    if (!arg) continue;
    switch (spec.letter) {
      case u's': case u'S':
        if (std::holds_alternative<std::u16string>(*arg))
          out += PadText(spec, std::get<std::u16string>(*arg));
        break;
      case u'c': case u'C': {
        char16_t c = std::holds_alternative<long long>(*arg)
                         ? static_cast<char16_t>(std::get<long long>(*arg))
                     : std::holds_alternative<unsigned long long>(*arg)
                         ? static_cast<char16_t>(std::get<unsigned long long>(*arg)) : 0;
        // A zero character prints nothing, not even its padding, so no NUL enters the result.
        if (c) out += PadText(spec, std::u16string(1, c));
        break;
      }
      case u'd': case u'i': case u'u': case u'x': case u'X': case u'o':
      case u'f': case u'F': case u'g': case u'G': case u'e': case u'E':
        if (!std::holds_alternative<std::u16string>(*arg)) out += FromUtf8(PrintNumber(spec, *arg));
        break;
      // Other letters, %n and %p among them, never reach snprintf and print nothing.
      default:
        break;
    }
  }
  return out;
}

}  // namespace pelorn

std::u16string GetLastErrorString(int errorCode) {
  char buf[256];
  // The GNU strerror_r returns a pointer that may or may not be buf.
  const char* text = strerror_r(errorCode, buf, sizeof buf);
  // Copied into the result at once, as the message may lie in the local buffer.
  return pelorn::FromUtf8(text ? text : "");
}

// errno is read at the moment of the call, so call this right after the failure, before anything
// else can change it.
std::u16string GetLastErrorString() { return GetLastErrorString(errno); }
