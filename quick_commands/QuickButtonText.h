#pragma once
// How the texts of a quick button survive an ini value: line breaks become the four
// characters "\r\n", and the literal two-character sequences "\r" and "\n" of a text to send
// get an extra backslash so that they stay apart from the line breaks.
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn {

// A text to send as stored: "\r" -> "\\r", "\n" -> "\\n", then CR LF -> "\r\n".
PELORN_API std::u16string EscapeSendText(std::u16string text);
// The reverse: "\r\n" -> CR LF, "\\r" -> "\r", "\\n" -> "\n".
PELORN_API std::u16string UnescapeSendText(std::u16string_view text);
// A description as stored: CR LF -> "\r\n".
PELORN_API std::u16string EscapeLineBreaks(std::u16string text);
// The reverse: "\r\n" -> CR LF.
PELORN_API std::u16string UnescapeLineBreaks(std::u16string text);

}  // namespace pelorn
