/*
 * Converts button texts to and from their stored form. EscapeSendText doubles the literal
 * sequences before it converts line breaks; the other way round, the backslashes it had just
 * written would be doubled too. A lone CR or LF passes through unchanged.
 */
#include <pelorn/quick_commands/QuickButtonText.h>

#include <pelorn/platform/Text.h>

namespace pelorn {

std::u16string EscapeSendText(std::u16string text) {
  ReplaceAll(text, u"\\r", u"\\\\r");
  ReplaceAll(text, u"\\n", u"\\\\n");
  return EscapeLineBreaks(std::move(text));
}

std::u16string UnescapeSendText(std::u16string text) {
  text = UnescapeLineBreaks(std::move(text));
  ReplaceAll(text, u"\\\\r", u"\\r");
  ReplaceAll(text, u"\\\\n", u"\\n");
  return text;
}

std::u16string EscapeLineBreaks(std::u16string text) {
  ReplaceAll(text, u"\r\n", u"\\r\\n");
  return text;
}

std::u16string UnescapeLineBreaks(std::u16string text) {
  ReplaceAll(text, u"\\r\\n", u"\r\n");
  return text;
}

}  // namespace pelorn
