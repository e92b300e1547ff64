#pragma once
// Windows font character-set codes and pitch bits, and how they map onto what fontconfig
// knows of a face (its languages, its symbol flag and its spacing). Pure rules, no I/O.
#include <span>
#include <string_view>

#include <pelorn/platform/Export.h>

// Character-set codes as the host passes them (documented Windows values).
constexpr unsigned char ANSI_CHARSET = 0;
constexpr unsigned char DEFAULT_CHARSET = 1;
constexpr unsigned char SYMBOL_CHARSET = 2;
constexpr unsigned char MAC_CHARSET = 77;
constexpr unsigned char SHIFTJIS_CHARSET = 128;
constexpr unsigned char HANGUL_CHARSET = 129;
constexpr unsigned char JOHAB_CHARSET = 130;
constexpr unsigned char GB2312_CHARSET = 134;
constexpr unsigned char CHINESEBIG5_CHARSET = 136;
constexpr unsigned char GREEK_CHARSET = 161;
constexpr unsigned char TURKISH_CHARSET = 162;
constexpr unsigned char VIETNAMESE_CHARSET = 163;
constexpr unsigned char HEBREW_CHARSET = 177;
constexpr unsigned char ARABIC_CHARSET = 178;
constexpr unsigned char BALTIC_CHARSET = 186;
constexpr unsigned char RUSSIAN_CHARSET = 204;
constexpr unsigned char THAI_CHARSET = 222;
constexpr unsigned char EASTEUROPE_CHARSET = 238;
constexpr unsigned char OEM_CHARSET = 255;

// The low two bits of a pitch-and-family byte.
constexpr unsigned char DEFAULT_PITCH = 0;
constexpr unsigned char FIXED_PITCH = 1;
constexpr unsigned char VARIABLE_PITCH = 2;

namespace pelorn {

// What a face must offer to belong to one character set.
struct FontCharset {
  unsigned char code;
  std::string_view name;       // for people: "ANSI", "Shift-JIS", ...
  bool everyFace;              // DEFAULT_CHARSET: no requirement
  bool symbol;                 // SYMBOL_CHARSET: fontconfig's symbol flag
  std::string_view languages;  // fontconfig languages, "|"-separated; the face needs all
};

// Every character set the enumeration knows, DEFAULT_CHARSET included, in code order.
PELORN_API std::span<const FontCharset> FontCharsets();
// The entry for `code`, or null for a code no character set has.
PELORN_API const FontCharset* FindFontCharset(unsigned char code);

// The pitch bits of a face from fontconfig's spacing: mono, dual-width and character-cell
// faces are fixed pitch; proportional faces (spacing 0, or none given, as fontconfig omits
// it for them) are variable pitch; any other value declares neither.
PELORN_API unsigned char PitchFromSpacing(bool hasSpacing, int spacing);

}  // namespace pelorn
