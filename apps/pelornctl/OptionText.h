#pragma once
// How pelornctl shows values and messages, and reads values from the command line.
#include <optional>
#include <string>

namespace pelornctl {

// A text value as shown in listings: in double quotes, with \\, \" and control characters
// escaped, so that spaces at either end and empty texts stay visible.
std::string QuoteText(const std::u16string& text);

// A whole command-line argument as a 32-bit integer, plain decimal with an optional "-";
// nothing when it is anything else ("0x10", "+1", " 1") or out of range.
std::optional<int> ParseIntArgument(const std::string& text);

// The argument as UTF-16; nothing when it is not valid UTF-8.
std::optional<std::u16string> ParseTextArgument(const std::string& text);

}  // namespace pelornctl
