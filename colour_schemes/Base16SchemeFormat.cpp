// base16 YAML schemes: "scheme" (or "name"), "author" and the sixteen colours "base00" ...
// "base0F" as six hexadecimal digits, quoted or not, with or without "#"; the keys may sit
// at the top level or indented under "palette". Only this key: value subset of YAML is read.
// The base16 rule for terminals places them: background base00, text base05; palette 0 base00,
// 1 base08, 2 base0B, 3 base0A, 4 base0D, 5 base0E, 6 base0C, 7 base05, 8 base03, 9-14 as 1-6,
// 15 base07. The format has no bold text colour (bold is drawn in the text colour).
#include <array>
#include <string>

#include "ForeignSchemeRules.h"

namespace pelorn::foreign {
namespace {

// The base colour of each slot (text, bold text, background, palette 0..15); -1 for bold.
constexpr std::array<int, kColorSlotCount> kBaseOfSlot = {
    0x05, -1, 0x00,
    0x00, 0x08, 0x0B, 0x0A, 0x0D, 0x0E, 0x0C, 0x05,
    0x03, 0x08, 0x0B, 0x0A, 0x0D, 0x0E, 0x0C, 0x07};

const char* const kBaseKeys[16] = {"base00", "base01", "base02", "base03", "base04", "base05",
                                   "base06", "base07", "base08", "base09", "base0A", "base0B",
                                   "base0C", "base0D", "base0E", "base0F"};

// The number of a "base0X" key (either case of X), or -1.
int BaseNumber(std::string_view key) {
  if (key.size() != 6 || key.substr(0, 5) != "base0") return -1;
  return HexDigit(key[5]);
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

// A "key: value" line, its comment removed and the value unquoted; false for other lines.
bool ReadEntry(std::string_view line, Entry& entry) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() == '#') return false;
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  entry.key = TrimBlanks(line.substr(0, colon));
  std::string_view value = TrimBlanks(line.substr(colon + 1));
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
    const size_t close = value.find(value.front(), 1);
    if (close == std::string_view::npos) return false;
    value = value.substr(1, close - 1);
  } else {
    // A "#" after a blank starts a comment.
    const size_t comment = value.find(" #");
    if (comment != std::string_view::npos) value = TrimBlanks(value.substr(0, comment));
  }
  entry.value = value;
  return true;
}

}  // namespace

bool LooksLikeBase16(std::string_view text) {
  int found = 0;
  ForEachLine(text, [&](std::string_view line, size_t) {
    Entry entry;
    if (ReadEntry(line, entry) && BaseNumber(entry.key) >= 0) ++found;
  });
  return found > 0;
}

ForeignSchemes ReadBase16Scheme(std::string_view text, const std::u16string& fallbackName) {
  ForeignSchemes result;
  std::array<unsigned, 16> bases{};
  std::array<bool, 16> have{};
  std::string name, schemeName;
  ForEachLine(text, [&](std::string_view line, size_t number) {
    Entry entry;
    if (!result.error.empty() || !ReadEntry(line, entry)) return;
    if (entry.key == "scheme") schemeName = entry.value;
    if (entry.key == "name") name = entry.value;
    const int base = BaseNumber(entry.key);
    if (base < 0) return;
    if (!ParseHexColour(entry.value, bases[base]) || entry.value.size() < 6) {
      result.error = "line " + std::to_string(number) + ": " + std::string(entry.key) +
                     " is not six hexadecimal digits";
      return;
    }
    have[base] = true;
  });
  if (!result.error.empty()) return result;
  SlotCollector slots;
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    const int base = kBaseOfSlot[slot];
    if (base >= 0 && have[base]) slots.Set(slot, bases[base]);
  }
  SlotKeys keys{};
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    if (kBaseOfSlot[slot] >= 0) keys[slot] = kBaseKeys[kBaseOfSlot[slot]];
  }
  CTermColors scheme;
  result.error = slots.Finish(keys, SchemeNameFrom(schemeName.empty() ? name : schemeName, fallbackName), scheme);
  if (result.error.empty()) result.schemes.push_back(scheme);
  return result;
}

}  // namespace pelorn::foreign
