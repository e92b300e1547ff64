// ".colorscheme" ini files: sections [Foreground], [Background], [Color0] ... [Color7] and
// their [...Intense] forms, each with "Color=r,g,b" (decimal 0..255), and the scheme's name as
// [General] "Description". The Intense colours are the bright half of the palette (Color0Intense
// is palette 8) and ForegroundIntense is the bold text colour; a missing Intense colour takes
// the normal one. Faint colours and the other settings have no place in a scheme and are not read.
#include <charconv>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

#include "ForeignSchemeRules.h"

namespace pelorn::foreign {
namespace {

const SlotKeys kKonsoleSlotKeys = {
    "Foreground", "ForegroundIntense", "Background",
    "Color0", "Color1", "Color2", "Color3", "Color4", "Color5", "Color6", "Color7",
    "Color0Intense", "Color1Intense", "Color2Intense", "Color3Intense",
    "Color4Intense", "Color5Intense", "Color6Intense", "Color7Intense"};

// The normal colour whose value an Intense colour takes when it is missing; -1 for none.
int NormalSlotOf(int slot) {
  if (slot == kForegroundBoldSlot) return kForegroundSlot;
  if (slot >= kFirstPaletteSlot + 8) return slot - 8;
  return -1;
}

bool ReadComponent(std::string_view text, unsigned& value) {
  text = TrimBlanks(text);
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return status == std::errc() && end == text.data() + text.size() && !text.empty() && value <= 255;
}

// "r,g,b" into `colour`; false for anything else.
bool ReadRgb(std::string_view text, unsigned& colour) {
  unsigned rgb[3];
  for (int i = 0; i < 3; ++i) {
    const size_t comma = text.find(',');
    if ((i < 2) != (comma != std::string_view::npos)) return false;
    if (!ReadComponent(text.substr(0, comma), rgb[i])) return false;
    if (i < 2) text.remove_prefix(comma + 1);
  }
  colour = MakeColor(rgb[0], rgb[1], rgb[2]);
  return true;
}

}  // namespace

bool LooksLikeKonsole(std::string_view text) {
  CIniFile ini;
  return text.find("[Color0") != std::string_view::npos && ini.Parse(std::string(text)) &&
         ini.HasSection(u"Foreground") && ini.HasSection(u"Background");
}

ForeignSchemes ReadKonsoleScheme(std::string_view text, const std::u16string& fallbackName) {
  ForeignSchemes result;
  CIniFile ini;
  if (!ini.Parse(std::string(text))) {
    result.error = "not a text file";
    return result;
  }
  SlotCollector slots;
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    const std::u16string section = FromUtf8(kKonsoleSlotKeys[slot]);
    if (!ini.HasSection(section)) continue;
    const std::u16string value = ini.GetValue(section, u"Color", u"");
    unsigned colour = 0;
    if (!ReadRgb(ToUtf8(value), colour)) {
      result.error = std::string("[") + kKonsoleSlotKeys[slot] + "] has no \"Color=r,g,b\" (0..255)";
      return result;
    }
    slots.Set(slot, colour);
  }
  // A missing Intense colour is drawn as the normal one.
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    const int normal = NormalSlotOf(slot);
    if (normal >= 0 && !slots.Has(slot) && slots.Has(normal)) slots.Set(slot, slots.Colour(normal));
  }
  const std::string name = ToUtf8(ini.GetValue(u"General", u"Description", u""));
  CTermColors scheme;
  result.error = slots.Finish(kKonsoleSlotKeys, SchemeNameFrom(name, fallbackName), scheme);
  if (result.error.empty()) result.schemes.push_back(scheme);
  return result;
}

}  // namespace pelorn::foreign
