#include <pelorn/platform/Placeholders.h>

#include <algorithm>
#include <string_view>

namespace pelorn {
namespace {
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Skips the characters of `set` from `i` on.
size_t Skip(const std::u16string& text, size_t i, std::u16string_view set) {
  while (i < text.size() && set.find(text[i]) != std::u16string_view::npos) ++i;
  return i;
}
size_t SkipDigits(const std::u16string& text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}
}  // namespace

// A printf conversion in its order (flags, width, precision, length, letter: "%-5d", "%ls"),
// or Qt's numbered "%1" (digits alone); what follows it ("%1 of") is text, as for the formatter.
std::vector<std::u16string> Placeholders(const std::u16string& text) {
  std::vector<std::u16string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') continue;
    if (i + 1 < text.size() && text[i + 1] == u'%') {
      ++i;
      continue;
    }
    size_t j = Skip(text, i + 1, u"-+ #0");
    j = SkipDigits(text, j);
    if (j < text.size() && text[j] == u'.') j = SkipDigits(text, j + 1);
    j = Skip(text, j, u"hlLqjzt");
    if (j < text.size() && IsLetter(text[j])) {
      ++j;
    } else {
      // No conversion letter: a numbered "%1" when digits follow the sign, else the sign alone.
      j = SkipDigits(text, i + 1);
    }
    out.push_back(text.substr(i, j - i));
    i = j - 1;
  }
  return out;
}

namespace {
// The printf conversions in their order, then Qt's numbered ones sorted: a numbered
// placeholder names its argument, so a translation may move it; a printf one takes the next.
std::vector<std::u16string> Arguments(const std::u16string& text) {
  std::vector<std::u16string> conversions, numbered;
  for (std::u16string& p : Placeholders(text))
    (p.size() > 1 && IsDigit(p.back()) ? numbered : conversions).push_back(std::move(p));
  std::sort(numbered.begin(), numbered.end());
  conversions.insert(conversions.end(), numbered.begin(), numbered.end());
  return conversions;
}
}  // namespace

bool KeepsPlaceholders(const std::u16string& english, const std::u16string& translation) {
  return Arguments(english) == Arguments(translation);
}
}  // namespace pelorn
