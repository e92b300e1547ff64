#pragma once
// The 19 colours of a scheme in their fixed stored order ("slots"): text, bold text,
// background, then the ANSI palette 0 to 15. Every stored form (scheme file, export-file
// section, registry record) uses this order and these key names.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

inline constexpr int kColorSlotCount = 19;
inline constexpr int kPaletteSize = 16;
inline constexpr int kForegroundSlot = 0;
inline constexpr int kForegroundBoldSlot = 1;
inline constexpr int kBackgroundSlot = 2;
inline constexpr int kFirstPaletteSlot = 3;

// The file key of a slot ("text", "text(bold)", "background", "black" ... "white(bold)");
// an empty text for a slot outside 0 to 18.
PELORN_API const char16_t* ColorSlotKey(int slot);

}  // namespace pelorn
