// X resources colour schemes: lines "RESOURCE: VALUE" whose last resource component is
// color0 ... color15, foreground, background or colorBD (the bold text colour), with any
// class or instance prefix ("*.color0", "*color0", "XTerm*color0", "URxvt.foreground").
// Values are "#rgb", "#rrggbb", "#rrrrggggbbbb" or "rgb:r/g/b" (1 to 4 hexadecimal digits each),
// or a name given by a "#define NAME VALUE" line before. "!" starts a comment; other
// preprocessor lines are skipped. A later line for the same colour wins. Without colorBD,
// bold text is drawn in the text colour. The scheme's name is that of the heading comment the
// writer puts first ("! Colour scheme \"NAME\""), else the file's.
#include <map>
#include <string>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/platform/Text.h>

#include "ForeignSchemeRules.h"

namespace pelorn::foreign {

const SlotKeys kXResourceSlotKeys = {
    "foreground", "colorBD", "background",
    "color0", "color1", "color2", "color3", "color4", "color5", "color6", "color7",
    "color8", "color9", "color10", "color11", "color12", "color13", "color14", "color15"};

namespace {

constexpr int kMaxDefineDepth = 8;
constexpr std::string_view kNameHeading = "! Colour scheme \"";

struct Resource {
  int slot = -1;
  std::string_view value;
};

// The slot a resource line sets; slot -1 for other lines.
Resource ReadResource(std::string_view line) {
  Resource resource;
  line = TrimBlanks(line);
  if (line.empty() || line.front() == '!' || line.front() == '#') return resource;
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return resource;
  std::string_view name = TrimBlanks(line.substr(0, colon));
  const size_t separator = name.find_last_of(".*");
  if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    if (name == kXResourceSlotKeys[slot]) resource.slot = slot;
  }
  resource.value = TrimBlanks(line.substr(colon + 1));
  return resource;
}

// 1 to 4 hexadecimal digits scaled to 0..255 (X scales "f" and "ffff" alike to full).
bool ScaledComponent(std::string_view digits, unsigned& value) {
  if (digits.empty() || digits.size() > 4) return false;
  unsigned number = 0;
  for (char c : digits) {
    if (HexDigit(c) < 0) return false;
    number = number * 16 + static_cast<unsigned>(HexDigit(c));
  }
  const unsigned full = (1u << (4 * digits.size())) - 1;
  value = (number * 255 + full / 2) / full;
  return true;
}

bool ReadXColour(std::string_view text, unsigned& colour) {
  unsigned rgb[3];
  if (text.substr(0, 4) == "rgb:") {
    text.remove_prefix(4);
    for (int i = 0; i < 3; ++i) {
      const size_t slash = text.find('/');
      if ((i < 2) != (slash != std::string_view::npos)) return false;
      if (!ScaledComponent(text.substr(0, slash), rgb[i])) return false;
      if (i < 2) text.remove_prefix(slash + 1);
    }
  } else if (!text.empty() && text.front() == '#' && (text.size() == 4 || text.size() == 7)) {
    return ParseHexColour(text, colour);
  } else if (!text.empty() && text.front() == '#' && (text.size() == 10 || text.size() == 13)) {
    const size_t width = (text.size() - 1) / 3;
    for (int i = 0; i < 3; ++i) {
      if (!ScaledComponent(text.substr(1 + i * width, width), rgb[i])) return false;
    }
  } else {
    return false;
  }
  colour = MakeColor(rgb[0], rgb[1], rgb[2]);
  return true;
}

// A "#define NAME VALUE" line into `defines`.
void ReadDefine(std::string_view line, std::map<std::string, std::string, std::less<>>& defines) {
  line = TrimBlanks(line);
  if (line.substr(0, 7) != "#define" || line.size() < 8 || (line[7] != ' ' && line[7] != '\t'))
    return;
  line = TrimBlanks(line.substr(8));
  const size_t blank = line.find_first_of(" \t");
  if (blank == std::string_view::npos) return;
  defines[std::string(line.substr(0, blank))] = std::string(TrimBlanks(line.substr(blank)));
}

// The name in the writer's heading comment; empty for any other line.
std::string_view HeadingName(std::string_view line) {
  if (!line.starts_with(kNameHeading)) return {};
  line.remove_prefix(kNameHeading.size());
  const size_t close = line.rfind('"');
  return close == std::string_view::npos ? std::string_view() : line.substr(0, close);
}

}  // namespace

bool LooksLikeXResources(std::string_view text) {
  bool found = false;
  ForEachLine(text, [&](std::string_view line, size_t) {
    if (ReadResource(line).slot >= 0) found = true;
  });
  return found;
}

ForeignSchemes ReadXResources(std::string_view text, const std::u16string& fallbackName) {
  ForeignSchemes result;
  std::map<std::string, std::string, std::less<>> defines;
  SlotCollector slots;
  std::string_view name;
  ForEachLine(text, [&](std::string_view line, size_t number) {
    if (!result.error.empty()) return;
    // The heading opens the file, after the export mark where there is one.
    if (number <= 2 && name.empty()) name = HeadingName(line);
    ReadDefine(line, defines);
    const Resource resource = ReadResource(line);
    if (resource.slot < 0) return;
    std::string_view value = resource.value;
    for (int depth = 0; depth < kMaxDefineDepth; ++depth) {
      const auto defined = defines.find(value);
      if (defined == defines.end()) break;
      value = defined->second;
    }
    unsigned colour = 0;
    if (!ReadXColour(value, colour)) {
      result.error = "line " + std::to_string(number) + ": " + QuotedExcerpt(value) +
                     " is not a colour (#rrggbb or rgb:rr/gg/bb)";
      return;
    }
    slots.Set(resource.slot, colour);
  });
  if (!result.error.empty()) return result;
  CTermColors scheme;
  result.error = slots.Finish(kXResourceSlotKeys, SchemeNameFrom(name, fallbackName), scheme);
  if (result.error.empty()) result.schemes.push_back(scheme);
  return result;
}

}  // namespace pelorn::foreign

namespace pelorn {

std::string FormatXResources(const CTermColors& scheme) {
  std::u16string name = scheme.Name();
  for (char16_t& c : name) {
    if (c < 0x20 || c == 0x7f) c = u' ';  // the comment must stay one line
  }
  std::string text = std::string(foreign::kXResourcesExportLine) + "\n" +
                     std::string(foreign::kNameHeading) + ToUtf8(name) + "\"\n";
  const ColorSlots slots = scheme.GetSlots();
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    text += std::string("*.") + foreign::kXResourceSlotKeys[slot] + ": " +
            foreign::HexColour(slots[slot]) + "\n";
  }
  return text;
}

}  // namespace pelorn
