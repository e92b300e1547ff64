#pragma once
// Font enumeration in the manner the font chooser expects (families first, then each
// family's sizes), on fontconfig. Bitmap faces are enumerated even where the system's
// configuration rejects them, because terminal users pick them on purpose.
#include <cstdint>
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/FontCharset.h>

// Font types a callback receives (documented Windows values).
constexpr unsigned RASTER_FONTTYPE = 0x0001;
constexpr unsigned TRUETYPE_FONTTYPE = 0x0004;

namespace pelorn {

// One face as enumerated, and the shape of the filter given to EnumFontFamiliesEx.
struct FontDescription {
  std::u16string faceName;           // the family; empty in a filter: every family
  unsigned char charSet = 0;         // a character-set code (FontCharset.h)
  unsigned char pitchAndFamily = 0;  // FIXED_PITCH, VARIABLE_PITCH or DEFAULT_PITCH
};

// The size of one bitmap strike in pixels; zero for scalable faces. cellHeight minus
// internalLeading is the em height.
struct FontMetrics {
  int cellHeight = 0;
  int internalLeading = 0;
};

// Called once per face (or per size of a face); a zero result ends the enumeration.
using FontEnumProc = int (*)(const FontDescription* face, const FontMetrics* metrics,
                             unsigned fontType, std::intptr_t param);

// The screen as the enumeration sees it: the font configuration and the vertical resolution.
struct ScreenContext;

// The screen context for one enumeration; release it with ReleaseScreenContext. Null when
// fontconfig cannot load its configuration.
PELORN_API ScreenContext* GetScreenContext();
PELORN_API void ReleaseScreenContext(ScreenContext* context);
// Vertical dots per inch of the screen: the value set with SetScreenDpi, else the one the
// font configuration sets, else 96.
PELORN_API int GetScreenDpiY(const ScreenContext* context);
// Tells the library the screen's real vertical resolution (a host with a display knows it);
// 0 forgets it.
PELORN_API void SetScreenDpi(int dpiY);

// With an empty face name in `filter`: calls `proc` once per family of `filter.charSet`
// (DEFAULT_CHARSET: once per family and character set it covers). With a face name: once per
// size of that family in that character set, bitmap strikes with their metrics and
// RASTER_FONTTYPE, scalable faces with TRUETYPE_FONTTYPE. Unknown character sets give no
// calls. Returns the last result of `proc`, 1 when it was never called.
PELORN_API int EnumFontFamiliesEx(ScreenContext* context, const FontDescription& filter,
                                  FontEnumProc proc, std::intptr_t param);

}  // namespace pelorn
