#pragma once
// The colour tables of the light and the dark theme, by section and key ("List" /
// "BackgroundColor"), without widgets.
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn {
// 0x00BBGGRR colour of a section / key pair (compared ignoring case); false for a pair the
// theme does not have.
PELORN_API bool FindThemeColour(bool dark, std::u16string_view section, std::u16string_view key,
                                unsigned& colour);
// The colour answered for a pair the theme does not have: its window background.
PELORN_API unsigned ThemeFallbackColour(bool dark);
}  // namespace pelorn
