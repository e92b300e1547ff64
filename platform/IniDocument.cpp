#include <pelorn/platform/IniDocument.h>

#include <pelorn/platform/ScanText.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>

#include <bit>
#include <cstring>

namespace pelorn {
namespace {

using scan::HexDigit;
using scan::IsBlank;
using scan::TrimBlanks;

// Reads `count` hex digits at s[i]; -1 when they are not all there.
int ReadHex(std::u16string_view s, size_t i, size_t count) {
  if (i + count > s.size()) return -1;
  int v = 0;
  for (size_t k = 0; k < count; ++k) {
    int d = HexDigit(s[i + k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// The escaped form of a text that plain text cannot carry: \"...", a backslash and a double
// quote, the text with the escapes \\ \" \n \r \t \xHH \uHHHH, and a closing quote. Windows
// writes no such thing by accident: a value that starts with a backslash and a quote, ends in
// a quote, holds no other bare quote and no backslash outside those escapes.
constexpr std::u16string_view kEscapeOpen = u"\\\"";

// The length of the escaped form at the start of `s`, up to and including its closing quote; 0
// when `s` does not start with one, it has no closing quote or a backslash in it starts no
// escape of ours. The decoded text goes to `out`.
size_t ReadEscaped(std::u16string_view s, std::u16string& out) {
  out.clear();
  if (s.substr(0, 2) != kEscapeOpen) return 0;
  for (size_t i = kEscapeOpen.size(); i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c == u'"') return i + 1;
    if (c != u'\\') {
      out += c;
      continue;
    }
    if (i + 1 >= s.size()) return 0;
    const char16_t e = s[++i];
    if (e == u'\\' || e == u'"') out += e;
    else if (e == u'n') out += u'\n';
    else if (e == u'r') out += u'\r';
    else if (e == u't') out += u'\t';
    else if (e == u'x' || e == u'u') {
      const size_t digits = e == u'x' ? 2 : 4;
      const int v = ReadHex(s, i + 1, digits);
      if (v < 0) return 0;
      out += static_cast<char16_t>(v);
      i += digits;
    } else {
      return 0;  // not one of ours: the text is taken as it stands
    }
  }
  return 0;
}

// Decodes an escaped form that must span all of `s`.
bool Unescape(std::u16string_view s, std::u16string& out) {
  return !s.empty() && ReadEscaped(s, out) == s.size();
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// True at an unpaired surrogate at s[i].
bool IsLoneSurrogate(std::u16string_view s, size_t i) {
  if (IsHighSurrogate(s[i])) return i + 1 >= s.size() || !IsLowSurrogate(s[i + 1]);
  if (IsLowSurrogate(s[i])) return i == 0 || !IsHighSurrogate(s[i - 1]);
  return false;
}

// Names are matched by their case-folded form. ASCII names (nearly all) are hashed and compared
// folding on the fly, four UTF-16 units at a time, with no string built; others go through the
// full Unicode folding.
constexpr uint64_t kLanes = 0x0001000100010001ull;  // one in each 16-bit lane
constexpr uint64_t kNonAsciiBits = 0xFF80 * kLanes;

uint64_t LoadUnits(const char16_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The last 0-3 units, packed as LoadUnits packs four on this machine (built in registers: a
// narrow store read back wide would stall).
uint64_t LoadTail(const char16_t* p, size_t count) {
  uint64_t w = 0;
  for (size_t k = 0; k < count; ++k) {
    if constexpr (std::endian::native == std::endian::little) w |= uint64_t{p[k]} << (16 * k);
    else w |= uint64_t{p[k]} << (48 - 16 * k);
  }
  return w;
}

// Four ASCII units with A-Z made lower case.
uint64_t LowerAsciiUnits(uint64_t w) {
  const uint64_t fromA = (w + 0x3F * kLanes) & ~(w + 0x25 * kLanes) & (0x80 * kLanes);
  return w | fromA >> 2;
}

uint64_t MixWord(uint64_t h, uint64_t w) {
  h = (h ^ w) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 31);
}

size_t FinishHash(uint64_t h) {
  h *= 0xBF58476D1CE4E5B9ull;
  return static_cast<size_t>(h ^ (h >> 29));  // the low bits pick the slot of a table
}

// The hash of folded text (no A-Z in it).
size_t HashFoldedText(std::u16string_view s) {
  uint64_t h = s.size();
  size_t i = 0;
  for (; i + 4 <= s.size(); i += 4) h = MixWord(h, LoadUnits(s.data() + i));
  return FinishHash(MixWord(h, LoadTail(s.data() + i, s.size() - i)));
}

// The hash the case-folded form of the name has, by HashFoldedText.
size_t FoldedHash(std::u16string_view name) {
  uint64_t h = name.size();
  size_t i = 0;
  for (; i + 4 <= name.size(); i += 4) {
    const uint64_t w = LoadUnits(name.data() + i);
    if (w & kNonAsciiBits) return HashFoldedText(FoldCase(name));
    h = MixWord(h, LowerAsciiUnits(w));
  }
  const uint64_t tail = LoadTail(name.data() + i, name.size() - i);
  if (tail & kNonAsciiBits) return HashFoldedText(FoldCase(name));
  return FinishHash(MixWord(h, LowerAsciiUnits(tail)));
}

bool IsAscii(std::u16string_view s) {
  for (char16_t c : s)
    if (c >= 0x80) return false;
  return true;
}

bool FoldedEqual(std::u16string_view a, std::u16string_view b) {
  if (a.size() == b.size()) {
    size_t i = 0;
    for (; i + 4 <= a.size(); i += 4) {
      const uint64_t wa = LoadUnits(a.data() + i), wb = LoadUnits(b.data() + i);
      if ((wa | wb) & kNonAsciiBits) return FoldCase(a) == FoldCase(b);
      // All ASCII so far: the folded forms are aligned up to here, so they differ if these do.
      if (LowerAsciiUnits(wa) != LowerAsciiUnits(wb)) return false;
    }
    const uint64_t wa = LoadTail(a.data() + i, a.size() - i), wb = LoadTail(b.data() + i, b.size() - i);
    if ((wa | wb) & kNonAsciiBits) return FoldCase(a) == FoldCase(b);
    return LowerAsciiUnits(wa) == LowerAsciiUnits(wb);
  }
  return !(IsAscii(a) && IsAscii(b)) && FoldCase(a) == FoldCase(b);
}

constexpr size_t kScannedItems = 8;  // up to this many names, a scan beats a table

enum class TextRole { Value, Key, Section };

bool IsQuote(char16_t c) { return c == u'"' || c == u'\''; }

void AppendHex(std::u16string& out, unsigned v, int digits) {
  static const char16_t kHex[] = u"0123456789ABCDEF";
  for (int k = digits - 1; k >= 0; --k) out += kHex[(v >> (4 * k)) & 0xF];
}

// Appends UTF-16 text to UTF-8 output; ASCII (nearly all of a settings file) is copied as it
// stands, anything else goes through the converter.
void AppendUtf8(std::string& out, std::u16string_view s) {
  for (char16_t c : s) {
    if (c >= 0x80) {
      out += ToUtf8(s);
      return;
    }
  }
  size_t at = out.size();
  out.resize(at + s.size());
  for (char16_t c : s) out[at++] = static_cast<char>(c);
}

// True when a value line in double quotes carries the text exactly, for this reader and for
// Windows' alike: it holds no line break, no other control character than the tab (a tab or a
// DEL is text to both) and no unpaired surrogate (UTF-8 cannot carry one).
bool FitsInQuotes(std::u16string_view s) {
  for (size_t i = 0; i < s.size(); ++i)
    if ((s[i] < 0x20 && s[i] != u'\t') || IsLoneSurrogate(s, i)) return false;
  return true;
}

// The text with the escapes \\ \" \n \r \t \xHH \uHHHH, as the body of a quoted text.
void AppendEscapedBody(std::u16string& out, std::u16string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    switch (c) {
      case u'\\': out += u"\\\\"; break;
      case u'"': out += u"\\\""; break;
      case u'\n': out += u"\\n"; break;
      case u'\r': out += u"\\r"; break;
      case u'\t': out += u"\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += u"\\x";
          AppendHex(out, c, 2);
        } else if (IsLoneSurrogate(s, i)) {
          out += u"\\u";
          AppendHex(out, c, 4);
        } else {
          out += c;
        }
    }
  }
}

// True when plain text could not carry `s`: it would read back as something else.
bool NeedsEscapes(std::u16string_view s, TextRole role) {
  if (s.empty()) return false;
  if (IsBlank(s.front()) || IsBlank(s.back())) return true;
  // Windows drops a pair of matching quotes around a value; a text that looks like the escaped
  // form would be decoded.
  if (role == TextRole::Value && s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front())
    return true;
  std::u16string decoded;
  if (s.substr(0, 2) == kEscapeOpen && ReadEscaped(s, decoded) != 0) return true;
  if (role == TextRole::Key && (s.front() == u'[' || s.front() == u';' || s.front() == u'#'))
    return true;
  // A key line that starts as the escaped form is read up to its closing quote, which may lie
  // in the value.
  if (role == TextRole::Key && s.substr(0, 2) == kEscapeOpen) return true;
  const bool key = role == TextRole::Key;
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    if (c >= 0x20 && c < 0x7F) {
      if (key && c == u'=') return true;
      continue;
    }
    if (c < 0x20 || c == 0x7F || IsLoneSurrogate(s, i)) return true;
  }
  return false;
}

void AppendText(std::string& out, std::u16string_view s, TextRole role) {
  if (!NeedsEscapes(s, role)) {
    AppendUtf8(out, s);
    return;
  }
  // A value Windows can hold in quotes (blanks at its ends, quotes of its own, a tab) is
  // written in quotes, which Windows' readers drop as this one does; the escaped form is for
  // the rest.
  if (role == TextRole::Value && FitsInQuotes(s)) {
    out += '"';
    AppendUtf8(out, s);
    out += '"';
    return;
  }
  std::u16string quoted(kEscapeOpen);
  AppendEscapedBody(quoted, s);
  quoted += u'"';
  AppendUtf8(out, quoted);
}

// A section or key name as read: the escaped form decoded, anything else as it stands.
std::u16string ReadName(std::u16string_view s) {
  std::u16string out;
  if (Unescape(s, out)) return out;
  return std::u16string(s);
}

// A value as read, as Windows reads it, whatever the file's line ends: a value in matching
// double or single quotes loses the quotes and nothing else. The escaped form of values Windows
// cannot hold is decoded.
std::u16string ReadValue(std::u16string_view s) {
  std::u16string out;
  if (Unescape(s, out)) return out;
  if (s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return std::u16string(s);
}

}  // namespace

template <class Matches>
size_t IniDocument::NameIndex::Find(size_t hash, Matches matches) const {
  if (m_table.empty()) {
    for (const Item& item : m_items)
      if (item.hash == hash && matches(item.position)) return item.position;
    return npos;
  }
  const size_t mask = m_table.size() - 1;
  for (size_t slot = hash & mask; m_table[slot] != 0; slot = (slot + 1) & mask) {
    const Item& item = m_items[m_table[slot] - 1];
    if (item.hash == hash && matches(item.position)) return item.position;
  }
  return npos;
}

void IniDocument::NameIndex::Add(size_t hash, size_t position) {
  if (m_items.empty()) m_items.reserve(kScannedItems);
  m_items.push_back({hash, position});
  if (m_items.size() <= kScannedItems) return;
  if (m_table.size() < 2 * m_items.size()) Rehash();  // at most half full
  else Place(m_items.size() - 1);
}

void IniDocument::NameIndex::Clear() {
  m_items.clear();
  m_table.clear();
}

void IniDocument::NameIndex::Place(size_t item) {
  const size_t mask = m_table.size() - 1;
  size_t slot = m_items[item].hash & mask;
  while (m_table[slot] != 0) slot = (slot + 1) & mask;
  m_table[slot] = static_cast<uint32_t>(item + 1);
}

void IniDocument::NameIndex::Rehash() {
  size_t size = 32;
  while (size < 4 * m_items.size()) size *= 2;
  m_table.assign(size, 0);
  for (size_t i = 0; i < m_items.size(); ++i) Place(i);
}

bool IniDocument::Parse(std::string_view bytes) {
  std::u16string text;
  if (!DecodeSettingsText(bytes, text)) {
    Clear();
    return false;
  }
  ParseText(text);
  return true;
}

void IniDocument::ParseText(std::u16string_view text) {
  Clear();
  m_lineEnding = DetectLineEnding(text);
  Section* current = nullptr;
  size_t start = 0;
  std::u16string_view raw;
  while (NextLine(text, start, raw)) {
    std::u16string_view line = TrimBlanks(raw);
    if (line.empty()) continue;

    if (line.front() == u'[') {
      size_t close = line.rfind(u']');
      if (close != std::u16string_view::npos) {
        current = &AddSection(ReadName(TrimBlanks(line.substr(1, close - 1))));
        continue;
      }
    }
    bool comment = line.front() == u';' || line.front() == u'#';
    size_t eq = std::u16string_view::npos;
    std::u16string key;
    if (!comment && line.substr(0, 2) == kEscapeOpen) {
      // An escaped key: its closing quote, then "=".
      const size_t length = ReadEscaped(line, key);
      if (length != 0) {
        std::u16string_view rest = TrimBlanks(line.substr(length));
        if (!rest.empty() && rest.front() == u'=') eq = line.find(u'=', length);
      }
    }
    if (!comment && eq == std::u16string_view::npos) {
      eq = line.find(u'=');
      if (eq != std::u16string_view::npos) key = std::u16string(TrimBlanks(line.substr(0, eq)));
    }
    if (comment || eq == std::u16string_view::npos) {
      Line other{std::u16string(raw), {}, false};
      if (current) current->lines.push_back(std::move(other));
      else if (m_sections.empty()) m_preamble.push_back(std::move(other.key));
      else m_sections.back().lines.push_back(std::move(other));
      continue;
    }
    if (!current) current = &AddSection(u"");
    const size_t hash = FoldedHash(key);
    auto sameKey = [&](size_t i) { return FoldedEqual(current->lines[i].key, key); };
    if (current->keys.Find(hash, sameKey) != NameIndex::npos) continue;  // the first one wins
    current->keys.Add(hash, current->lines.size());
    current->lines.push_back({std::move(key), ReadValue(TrimBlanks(line.substr(eq + 1))),
                             true});
  }
}

std::string IniDocument::Format() const {
  const std::string_view eol = LineEndingChars(m_lineEnding);
  std::string out;
  size_t estimate = 0;
  for (const auto& section : m_sections)
    for (const auto& line : section.lines) estimate += line.key.size() + line.value.size() + 2;
  out.reserve(estimate + 16 * m_sections.size() + 64);
  // Text that itself begins with U+FEFF gets a byte order mark before it, since a reader takes
  // a leading U+FEFF for the mark and drops it.
  const std::u16string* first = !m_preamble.empty() ? &m_preamble.front()
                                : !m_sections.empty() && m_sections.front().name.empty() &&
                                          !m_sections.front().lines.empty()
                                    ? &m_sections.front().lines.front().key
                                    : nullptr;
  if (first && !first->empty() && first->front() == 0xFEFF) out += "\xEF\xBB\xBF";
  for (const auto& line : m_preamble) {
    AppendUtf8(out, line);
    out += eol;
  }
  for (size_t s = 0; s < m_sections.size(); ++s) {
    const Section& section = m_sections[s];
    // An unnamed first section (entries before any header) continues the leading lines.
    if (s > 0 || !section.name.empty()) {
      if (!out.empty()) out += eol;
      out += '[';
      AppendText(out, section.name, TextRole::Section);
      out += ']';
      out += eol;
    }
    for (const auto& line : section.lines) {
      if (line.isEntry) {
        AppendText(out, line.key, TextRole::Key);
        out += '=';
        AppendText(out, line.value, TextRole::Value);
      } else {
        AppendUtf8(out, line.key);
      }
      out += eol;
    }
  }
  return out;
}

size_t IniDocument::FindSectionIndex(std::u16string_view name) const {
  return m_sectionIndex.Find(FoldedHash(name),
                             [&](size_t i) { return FoldedEqual(m_sections[i].name, name); });
}

IniDocument::Section* IniDocument::FindSection(std::u16string_view name) {
  size_t i = FindSectionIndex(name);
  return i == NameIndex::npos ? nullptr : &m_sections[i];
}

const IniDocument::Section* IniDocument::FindSection(std::u16string_view name) const {
  size_t i = FindSectionIndex(name);
  return i == NameIndex::npos ? nullptr : &m_sections[i];
}

IniDocument::Section& IniDocument::AddSection(std::u16string_view name) {
  const size_t hash = FoldedHash(name);
  size_t i = m_sectionIndex.Find(hash, [&](size_t s) { return FoldedEqual(m_sections[s].name, name); });
  if (i != NameIndex::npos) return m_sections[i];
  m_sectionIndex.Add(hash, m_sections.size());
  m_sections.push_back({std::u16string(name), {}, {}});
  return m_sections.back();
}

size_t IniDocument::FindKey(const Section& section, std::u16string_view key) {
  return section.keys.Find(FoldedHash(key),
                           [&](size_t i) { return FoldedEqual(section.lines[i].key, key); });
}

void IniDocument::Reindex(Section& section) {
  section.keys.Clear();
  for (size_t i = 0; i < section.lines.size(); ++i)
    if (section.lines[i].isEntry) section.keys.Add(FoldedHash(section.lines[i].key), i);
}

void IniDocument::ReindexSections() {
  m_sectionIndex.Clear();
  for (size_t i = 0; i < m_sections.size(); ++i) m_sectionIndex.Add(FoldedHash(m_sections[i].name), i);
}

const std::u16string* IniDocument::Find(std::u16string_view section, std::u16string_view key) const {
  const Section* s = FindSection(section);
  if (!s) return nullptr;
  size_t i = FindKey(*s, key);
  return i == NameIndex::npos ? nullptr : &s->lines[i].value;
}

void IniDocument::Set(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value) {
  Section& s = AddSection(section);
  size_t i = FindKey(s, key);
  if (i != NameIndex::npos) {
    s.lines[i].value.assign(value);
    return;
  }
  s.keys.Add(FoldedHash(key), s.lines.size());
  s.lines.push_back({std::u16string(key), std::u16string(value), true});
}

bool IniDocument::HasSection(std::u16string_view section) const {
  return FindSection(section) != nullptr;
}

bool IniDocument::EraseKey(std::u16string_view section, std::u16string_view key) {
  Section* s = FindSection(section);
  if (!s) return false;
  size_t i = FindKey(*s, key);
  if (i == NameIndex::npos) return false;
  s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(i));
  Reindex(*s);
  return true;
}

bool IniDocument::EraseSection(std::u16string_view section) {
  size_t i = FindSectionIndex(section);
  if (i == NameIndex::npos) return false;
  m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(i));
  ReindexSections();
  return true;
}

std::vector<std::u16string> IniDocument::SectionNames() const {
  std::vector<std::u16string> names;
  names.reserve(m_sections.size());
  for (const auto& s : m_sections) names.push_back(s.name);
  return names;
}

std::vector<std::u16string> IniDocument::KeyNames(std::u16string_view section) const {
  std::vector<std::u16string> names;
  if (const Section* s = FindSection(section))
    for (const auto& line : s->lines)
      if (line.isEntry) names.push_back(line.key);
  return names;
}

std::vector<std::pair<std::u16string_view, std::u16string_view>> IniDocument::Entries(
    std::u16string_view section) const {
  std::vector<std::pair<std::u16string_view, std::u16string_view>> entries;
  if (const Section* s = FindSection(section)) {
    entries.reserve(s->lines.size());
    for (const auto& line : s->lines)
      if (line.isEntry) entries.emplace_back(line.key, line.value);
  }
  return entries;
}

void IniDocument::Clear() {
  m_lineEnding = LineEnding::Lf;
  m_preamble.clear();
  m_sections.clear();
  m_sectionIndex.Clear();
}

}  // namespace pelorn
