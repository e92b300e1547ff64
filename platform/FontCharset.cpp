/*
 * Holds a constant table that ties Windows character-set codes to what fontconfig must report for
 * a face, and separately turns fontconfig's spacing into Windows pitch bits. Callers get a view of
 * the table or a pointer into it; both stay valid while the program runs and must not be freed.
 * Nothing here calls fontconfig or changes any state.
 */
#include <pelorn/platform/FontCharset.h>

#include <algorithm>
#include <array>

namespace pelorn {
namespace {

// Each code page's coverage stands for the languages it was made for; fontconfig answers for
// the languages a face covers.
constexpr std::array<FontCharset, 19> kCharsets{{
    {ANSI_CHARSET, "ANSI", false, false, "en"},
    {DEFAULT_CHARSET, "every face", true, false, ""},
    {SYMBOL_CHARSET, "symbol", false, true, ""},
    {MAC_CHARSET, "Mac Roman", false, false, "en"},
    {SHIFTJIS_CHARSET, "Shift-JIS", false, false, "ja"},
    {HANGUL_CHARSET, "Hangul", false, false, "ko"},
    {JOHAB_CHARSET, "Johab", false, false, "ko"},
    {GB2312_CHARSET, "GB2312", false, false, "zh-cn"},
    {CHINESEBIG5_CHARSET, "Big5", false, false, "zh-tw"},
    {GREEK_CHARSET, "Greek", false, false, "el"},
    {TURKISH_CHARSET, "Turkish", false, false, "tr"},
    {VIETNAMESE_CHARSET, "Vietnamese", false, false, "vi"},
    {HEBREW_CHARSET, "Hebrew", false, false, "he"},
    {ARABIC_CHARSET, "Arabic", false, false, "ar"},
    {BALTIC_CHARSET, "Baltic", false, false, "lt|lv"},
    {RUSSIAN_CHARSET, "Cyrillic", false, false, "ru"},
    {THAI_CHARSET, "Thai", false, false, "th"},
    {EASTEUROPE_CHARSET, "Central European", false, false, "pl|cs|hu"},
    {OEM_CHARSET, "OEM", false, false, "en"},
}};

// fontconfig's spacing values.
constexpr int kProportional = 0, kDual = 90, kMono = 100, kCharCell = 110;

}  // namespace

std::span<const FontCharset> FontCharsets() { return kCharsets; }

const FontCharset* FindFontCharset(unsigned char code) {
  auto it = std::find_if(kCharsets.begin(), kCharsets.end(),
                         [code](const FontCharset& c) { return c.code == code; });
  // The end iterator must not be dereferenced, so a code outside the table, such as 3, gives null
  // and callers have to test for it.
  return it == kCharsets.end() ? nullptr : &*it;
}

unsigned char PitchFromSpacing(bool hasSpacing, int spacing) {
  if (!hasSpacing || spacing == kProportional) return VARIABLE_PITCH;
  // Spacing 100 gives FIXED_PITCH, while an unlisted 50 falls through to DEFAULT_PITCH.
  if (spacing == kDual || spacing == kMono || spacing == kCharCell) return FIXED_PITCH;
  return DEFAULT_PITCH;
}

}  // namespace pelorn
