#include <pelorn/platform/Placeholders.h>

#include <string_view>

namespace pelorn {
namespace {
constexpr std::u16string_view kFlagsWidthAndSize = u"-+ #0123456789.hlLzjt";
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
}  // namespace

std::vector<std::u16string> Placeholders(const std::u16string& text) {
  std::vector<std::u16string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') continue;
    size_t j = i + 1;
    if (j < text.size() && text[j] == u'%') {
      i = j;
      continue;
    }
    while (j < text.size() && kFlagsWidthAndSize.find(text[j]) != std::u16string_view::npos) ++j;
    if (j < text.size() && IsLetter(text[j])) ++j;
    out.push_back(text.substr(i, j - i));
    i = j - 1;
  }
  return out;
}

bool KeepsPlaceholders(const std::u16string& english, const std::u16string& translation) {
  return Placeholders(english) == Placeholders(translation);
}
}  // namespace pelorn
