/*
 * Looks colours up in one constant table that holds the light and dark value of each section and
 * key pair side by side, so a new row gives both themes their colour at once. A lookup scans the
 * rows in order and reports whether it found the pair; the fallback is a separate function that
 * the caller applies after a miss.
 */
#include <pelorn/shared_ui/ThemeColours.h>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {
struct Entry {
  const char16_t* section;
  const char16_t* key;
  // Red is the low byte: 0x00F7D8CC is red CC, green D8, blue F7.
  unsigned light;  // 0x00BBGGRR
  unsigned dark;
};
// One row per colour; both themes side by side.
constexpr Entry kColours[] = {
    {u"Window", u"BackgroundColor", 0x00F0F0F0, 0x00202020},
    {u"Window", u"TextColor", 0x00000000, 0x00F0F0F0},
    // Text of a control that is disabled: plainly dimmer than the others, still legible.
    {u"Window", u"DisabledTextColor", 0x00787878, 0x00808080},
    {u"List", u"BackgroundColor", 0x00FFFFFF, 0x00282828},
    {u"List", u"TextColor", 0x00000000, 0x00E6E6E6},
    {u"List", u"SelectedBackgroundColor", 0x00F7D8CC, 0x00775B3D},
    {u"List", u"GridColor", 0x00F0F0F0, 0x00404040},
    {u"Edit", u"BackgroundColor", 0x00FFFFFF, 0x002D2D2D},
    {u"Edit", u"TextColor", 0x00000000, 0x00F0F0F0},
    {u"Edit", u"HintTextColor", 0x006D6D6D, 0x00A0A0A0},
    {u"Pane", u"BackgroundColor", 0x00F0F0F0, 0x00202020},
    {u"Pane", u"ToolbarBorderColor", 0x00D9D9D9, 0x00404040},
};
}  // namespace

bool FindThemeColour(bool dark, std::u16string_view section, std::u16string_view key,
                     unsigned& colour) {
  for (const Entry& e : kColours) {
    if (EqualsNoCase(section, e.section) && EqualsNoCase(key, e.key)) {
      colour = dark ? e.dark : e.light;
      return true;
    }
  }
  // `colour` keeps the caller's value on a miss.
  return false;
}

// These repeat the Window/BackgroundColor row, so a change there must be made here too.
unsigned ThemeFallbackColour(bool dark) { return dark ? 0x00202020 : 0x00F0F0F0; }
}  // namespace pelorn
