#pragma once
// What the foreign scheme readers share: the colour texts of those formats, the collection of
// a scheme's 19 colours with the rule for a missing bold colour, and scheme names taken from
// files. Internal to the library.
#include <array>
#include <string>
#include <string_view>

#include <pelorn/colour_schemes/ColorKeys.h>
#include <pelorn/colour_schemes/ColorRecord.h>
#include <pelorn/colour_schemes/ForeignSchemes.h>

namespace Json {
class Value;
}

namespace pelorn::foreign {

// One format key for each of the 19 slots (ColorKeys.h order); null where the format has
// no key for the slot (bold text in most of them).
using SlotKeys = std::array<const char*, kColorSlotCount>;

// `text` in double quotes for a message, cut after 200 characters (a damaged file's line may
// be megabytes long): "abc", or "first 200 characters..." (123456 bytes).
std::string QuotedExcerpt(std::string_view text);

// The value of a hexadecimal digit (either case), or -1 for any other character.
int HexDigit(char c);
// "#rrggbb", "rrggbb" or "#rgb" (either case); false for anything else.
bool ParseHexColour(std::string_view text, unsigned& colour);
// "#rrggbb" in lower case.
std::string HexColour(unsigned colour);

// The colours of one scheme as a reader finds them.
class SlotCollector {
 public:
  void Set(int slot, unsigned colour);
  bool Has(int slot) const { return m_set[slot]; }
  unsigned Colour(int slot) const { return m_colours[slot]; }
  // Finishes the scheme: a missing bold text colour is the text colour (the formats without
  // one draw bold text in the text colour). Empty on success; otherwise "has no KEY colour"
  // with the format's key of the first missing slot.
  std::string Finish(const SlotKeys& keys, const std::u16string& name, CTermColors& scheme);

 private:
  ColorSlots m_colours{};
  std::array<bool, kColorSlotCount> m_set{};
};

// A scheme name from a file: trimmed; "/" and control characters become "-" and leading
// dots are dropped, so that the name can be a scheme file; `fallback` when nothing is left.
std::u16string SchemeNameFrom(std::string_view text, const std::u16string& fallback);

// The readers, one per format, over UTF-8 text. Each Looks... test is the format's part of
// the detection.
bool LooksLikePropertyList(std::string_view text);
ForeignSchemes ReadITermColors(std::string_view text, const std::u16string& fallbackName);
bool LooksLikeJson(std::string_view text);
// The mark of this library's exports, and where each format keeps it.
inline constexpr char kExporterMark[] = "PelornLib";
inline constexpr char kJsonExporterKey[] = "exporter";
inline constexpr std::string_view kXResourcesExportLine = "! Exported by PelornLib";
// Whether the JSON text's root object bears the mark.
bool IsOwnJsonExport(std::string_view text);
// One JSON value and nothing after it. False with the reason (the reader's first error, or
// nesting deeper than its limit) otherwise; never throws.
bool ParseOneJsonValue(std::string_view text, Json::Value& root, std::string& why);
ForeignSchemes ReadJsonSchemes(std::string_view text, const std::u16string& fallbackName);
bool LooksLikeKonsole(std::string_view text);
ForeignSchemes ReadKonsoleScheme(std::string_view text, const std::u16string& fallbackName);
bool LooksLikeBase16(std::string_view text);
ForeignSchemes ReadBase16Scheme(std::string_view text, const std::u16string& fallbackName);
bool LooksLikeXResources(std::string_view text);
ForeignSchemes ReadXResources(std::string_view text, const std::u16string& fallbackName);

// The JSON and X resources keys of the slots (the writers use them too).
extern const SlotKeys kJsonSlotKeys;
extern const SlotKeys kXResourceSlotKeys;

// The lines of a text (LF, CR LF or CR), without their line ends.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
  size_t start = 0, number = 1;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(start, end - start), number++);
    if (end == text.size()) break;
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

// Text without blanks (space, tab) at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace pelorn::foreign
