/*
 * Converts colours to text and back, taking red, green and blue in that order both ways:
 * 0x003464a5 gives "a56434", which reads back as the same value.
 */
#include <pelorn/colour_schemes/ColorText.h>

namespace pelorn {
namespace {

unsigned HexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return 0;  // lenient: a stray character is a zero digit
}

unsigned PairValue(std::u16string_view text, size_t at) {
  return HexDigitValue(text[at]) * 16 + HexDigitValue(text[at + 1]);
}

}  // namespace

std::u16string ColorToText(unsigned int color) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  const unsigned components[3] = {color & 0xffu, (color >> 8) & 0xffu, (color >> 16) & 0xffu};
  std::u16string text;
  text.reserve(6);
  for (unsigned component : components) {
    text.push_back(kDigits[component >> 4]);
    text.push_back(kDigits[component & 0xfu]);
  }
  return text;
}

unsigned int TextToColor(std::u16string_view text) {
  // This check keeps the reads of text[0] to text[5] in bounds, as PairValue does no checking of
  // its own.
  if (text.size() < 6) return 0;
  return MakeColor(PairValue(text, 0), PairValue(text, 2), PairValue(text, 4));
}

}  // namespace pelorn
