#pragma once
// The text form of a colour in scheme files: six hexadecimal digits, red first ("rrggbb"),
// for a value laid out as 0x00BBGGRR (red in the lowest byte).
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn {

// "rrggbb" in lower case, zero-padded. Bits above the low 24 are ignored.
PELORN_API std::u16string ColorToText(unsigned int color);

// The colour of a value text, never rejecting anything: fewer than six characters read as
// black; otherwise the first six are three hexadecimal pairs red, green, blue (either case),
// any other character counting as the digit 0; characters after the sixth are ignored.
PELORN_API unsigned int TextToColor(std::u16string_view text);

// The colour of red, green and blue components.
constexpr unsigned int MakeColor(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xffu) | ((green & 0xffu) << 8) | ((blue & 0xffu) << 16);
}

}  // namespace pelorn
