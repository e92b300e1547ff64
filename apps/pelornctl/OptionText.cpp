#include "OptionText.h"

#include <charconv>
#include <cstdio>

#include <pelorn/platform/Text.h>

#include "Command.h"

namespace pelornctl {

std::string QuoteText(const std::u16string& text) {
  std::string out;
  for (char c : pelorn::ToUtf8(text)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return "\"" + OneLine(out) + "\"";
}

std::optional<int> ParseIntArgument(const std::string& text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  int base = 10;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  if (digits.empty() || digits[0] == '-' || digits[0] == '+') return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::u16string> ParseTextArgument(const std::string& text) {
  std::u16string wide = pelorn::FromUtf8(text);
  if (pelorn::ToUtf8(wide) != text) return std::nullopt;
  return wide;
}

}  // namespace pelornctl
