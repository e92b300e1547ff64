/*
 * Turns a file or text in another terminal's format into colour schemes by way of one table,
 * kFormats, whose rows pair a format with its name, its content test and its reader.
 * ReadForeignSchemeFile loads and decodes the bytes and hands UTF-8 text to ParseForeignSchemes,
 * which picks a row, runs its reader and settles the result as either schemes or an error. The
 * foreign part holds what readers build on: hex colours, name cleaning, and SlotCollector, which a
 * reader fills with Set before it calls Finish.
 */
#include <pelorn/colour_schemes/ForeignSchemes.h>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/SchemeName.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>

#include "ForeignSchemeRules.h"

namespace pelorn {
namespace {

struct FormatRow {
  SchemeFormat format;
  const char* name;
  bool (*looksLike)(std::string_view);
  ForeignSchemes (*read)(std::string_view, const std::u16string&);
};

// In the order of detection: the formats with a sure first character come first, X
// resources (the loosest "name: value" lines) last.
const FormatRow kFormats[] = {
    {SchemeFormat::ITermColors, "itermcolors", foreign::LooksLikePropertyList, foreign::ReadITermColors},
    {SchemeFormat::JsonScheme, "json", foreign::LooksLikeJson, foreign::ReadJsonSchemes},
    {SchemeFormat::Konsole, "konsole", foreign::LooksLikeKonsole, foreign::ReadKonsoleScheme},
    {SchemeFormat::Base16, "base16", foreign::LooksLikeBase16, foreign::ReadBase16Scheme},
    {SchemeFormat::XResources, "xresources", foreign::LooksLikeXResources, foreign::ReadXResources},
};

// Detect has no row, so it gives null; callers must test the result before using it.
const FormatRow* RowOf(SchemeFormat format) {
  for (const FormatRow& row : kFormats) {
    if (row.format == format) return &row;
  }
  return nullptr;
}

// Only a dot after the first character starts an extension: "themes/night.v2.json" gives
// "night.v2", while ".Xresources" stays whole instead of becoming empty.
std::u16string FileStem(const std::u16string& path) {
  const size_t slash = path.rfind(u'/');
  std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind(u'.');
  if (dot != std::u16string::npos && dot > 0) name.resize(dot);
  return name;
}

ForeignSchemes Refused(std::string reason) {
  ForeignSchemes result;
  result.error = std::move(reason);
  return result;
}

}  // namespace

const char* SchemeFormatName(SchemeFormat format) {
  const FormatRow* row = RowOf(format);
  return row ? row->name : "detect";
}

// "detect" is not in the table, so it returns false like an unknown name, and `format` keeps its
// old value.
bool SchemeFormatFromName(std::string_view name, SchemeFormat& format) {
  for (const FormatRow& row : kFormats) {
    if (name == row.name) {
      format = row.format;
      return true;
    }
  }
  return false;
}

SchemeFormat DetectSchemeFormat(std::string_view text) {
  for (const FormatRow& row : kFormats) {
    if (row.looksLike(text)) return row.format;
  }
  return SchemeFormat::Detect;
}

ForeignSchemes ParseForeignSchemes(std::string_view text, SchemeFormat format,
                                   const std::u16string& fallbackName) {
  // Detection may itself answer Detect; RowOf then finds no row and the text is refused below.
  if (format == SchemeFormat::Detect) format = DetectSchemeFormat(text);
  const FormatRow* row = RowOf(format);
  if (!row) {
    return Refused("not a colour scheme of a known format (.itermcolors property list, JSON "
                   "scheme, .colorscheme, X resources or base16 YAML)");
  }
  // The fallback is cleaned here because SchemeNameFrom returns its own fallback unchanged, so a
  // reader would pass a raw file name straight through.
  ForeignSchemes result = row->read(text, foreign::SchemeNameFrom(ToUtf8(fallbackName), u"Imported scheme"));
  result.format = format;
  // After this step exactly one of `schemes` and `error` is non-empty: a late error drops schemes
  // already read, and an empty result gets an error.
  if (!result.error.empty()) {
    result.schemes.clear();
    result.error = std::string("not a usable ") + row->name + " scheme: " + result.error;
  } else if (result.schemes.empty()) {
    result.error = std::string("the ") + row->name + " file holds no scheme";
  }
  return result;
}

// Scheme files are a few kilobytes; a whole settings file holding schemes stays far below.
constexpr std::size_t kMostForeignSchemeFileBytes = 8u << 20;

ForeignSchemes ReadForeignSchemeFile(const std::u16string& path, SchemeFormat format) {
  std::string bytes, why;
  switch (ReadFileBytes(ToUtf8(path), bytes, &why, kMostForeignSchemeFileBytes)) {
    case FileReadResult::Missing: return Refused("no such file");
    case FileReadResult::Failed: return Refused("cannot be read: " + why);
    case FileReadResult::Ok: break;
  }
  // The file may be UTF-16, so it is decoded first and converted back to the UTF-8 that the
  // readers expect.
  std::u16string text;
  if (!DecodeSettingsText(bytes, text, &why)) return Refused("not a text file (" + why + ")");
  return ParseForeignSchemes(ToUtf8(text), format, FileStem(path));
}

// The text must parse before its mark counts, so a damaged export is not taken as one. Detect
// always gives false, since the mark is looked up by the format passed in, not the one detected.
bool IsOwnForeignExport(std::string_view text, SchemeFormat format) {
  if (ParseForeignSchemes(text, format, u"x").schemes.empty()) return false;
  if (format == SchemeFormat::JsonScheme) return foreign::IsOwnJsonExport(text);
  if (format == SchemeFormat::XResources) {
    // Without a line feed the whole text is the first line. Trailing carriage returns are cut so
    // that an export saved with CR LF still matches.
    const std::string_view first = text.substr(0, text.find('\n'));
    return foreign::TrimBlanks(first.substr(0, first.find_last_not_of('\r') + 1)) ==
           foreign::kXResourcesExportLine;
  }
  return false;
}

namespace foreign {

std::string QuotedExcerpt(std::string_view text) {
  constexpr std::size_t kMostCharacters = 200;
  std::size_t end = 0, characters = 0;
  while (end < text.size() && characters < kMostCharacters) {
    // One byte is taken unconditionally, then its UTF-8 continuation bytes (10xxxxxx). The cut
    // therefore never splits a character, and a stray continuation byte cannot stall the loop.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  if (end == text.size()) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, end)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

// The result is a view into `text` and must not outlive it.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// All digits are checked before any arithmetic, so HexDigit's -1 never reaches MakeColor, and
// `colour` is written only on success. "#1af" gives 0x11, 0xaa, 0xff, stored as 0x00ffaa11.
bool ParseHexColour(std::string_view text, unsigned& colour) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 3) return false;
  for (char c : text) {
    if (HexDigit(c) < 0) return false;
  }
  if (text.size() == 3) {  // #rgb: each digit doubled
    colour = MakeColor(HexDigit(text[0]) * 17, HexDigit(text[1]) * 17, HexDigit(text[2]) * 17);
  } else {
    colour = MakeColor(HexDigit(text[0]) * 16 + HexDigit(text[1]),
                       HexDigit(text[2]) * 16 + HexDigit(text[3]),
                       HexDigit(text[4]) * 16 + HexDigit(text[5]));
  }
  return true;
}

std::string HexColour(unsigned colour) { return "#" + ToUtf8(ColorToText(colour)); }

// `slot` is not checked and must be 0 to 18. Setting a slot again replaces its colour.
void SlotCollector::Set(int slot, unsigned colour) {
  m_colours[slot] = colour;
  m_set[slot] = true;
}

std::string SlotCollector::Finish(const SlotKeys& keys, const std::u16string& name,
                                  CTermColors& scheme) {
  // Bold is filled in only from a text colour that was set; if both are missing, the loop below
  // reports the text colour first.
  if (!m_set[kForegroundBoldSlot] && m_set[kForegroundSlot]) {
    Set(kForegroundBoldSlot, m_colours[kForegroundSlot]);
  }
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    if (!m_set[slot]) return std::string("has no ") + (keys[slot] ? keys[slot] : "bold") + " colour";
  }
  // Reached only with all 19 slots set, so on failure the caller's `scheme` is left untouched.
  scheme = CTermColors();
  scheme.SetName(name);
  scheme.SetSlots(m_colours);
  return {};
}

// Slashes are replaced before leading dots are dropped, so "../Night" becomes "..-Night" and then
// "-Night". The second Trim removes blanks that the dropped dots had shielded. A name that
// IsNewSchemeName turns down also yields the fallback.
std::u16string SchemeNameFrom(std::string_view text, const std::u16string& fallback) {
  std::u16string name = Trim(FromUtf8(text));
  for (char16_t& c : name) {
    if (c == u'/' || c < 0x20 || c == 0x7f) c = u'-';
  }
  while (!name.empty() && name.front() == u'.') name.erase(0, 1);
  name = Trim(name);
  return name.empty() || !IsNewSchemeName(name) ? fallback : name;
}

}  // namespace foreign
}  // namespace pelorn
