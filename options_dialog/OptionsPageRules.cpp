/*
 * Reads numbers, cleans folder paths and tests editor options from typed text, without any state.
 */
#include <pelorn/options_dialog/OptionsPageRules.h>

#include <climits>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {
bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
}  // namespace

int LeadingNumber(const std::u16string& text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Capping at each digit keeps long input from overflowing. The cap is 2147483648, one above
    // INT_MAX, so that "-2147483648" still reaches the lowest int.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

std::u16string CleanSessionFolder(const std::u16string& text) {
  // Trimming first exposes a slash before trailing blanks: "/a/ " becomes "/a", and "//" becomes
  // "/".
  std::u16string folder = Trim(text);
  while (folder.size() > 1 && folder.back() == u'/') folder.pop_back();
  return folder;
}

bool HasFilePathToken(const std::u16string& options) {
  return options.find(u"%FILEPATH") != std::u16string::npos;
}
}  // namespace pelorn
