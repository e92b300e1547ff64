/*
 * Converts option values between their stored form and the command line; both parsers return
 * nothing on bad input and leave the error message to the caller.
 */
#include "OptionText.h"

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
  // OneLine runs last: a newline becomes \x0a, whose backslash would be doubled if quoting came
  // afterwards.
  return "\"" + OneLine(out) + "\"";
}

std::optional<int> ParseIntArgument(const std::string& text) {
  // Plain decimal only: "0x10", "+5", " 5" or "1e3" are refused, not read another way.
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.remove_prefix(1);
  // Ten digits can't overflow long long; leading zeros count, so 00000000001 is refused.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  long long value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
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
