#include <pelorn/platform/IniDocument.h>

#include <pelorn/platform/ScanText.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>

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

// Decodes a quoted text that must span all of `s`. False when `s` is not such a text.
bool Unquote(std::u16string_view s, std::u16string& out) {
  if (s.size() < 2 || s.front() != u'"') return false;
  out.clear();
  for (size_t i = 1; i < s.size(); ++i) {
    char16_t c = s[i];
    if (c == u'"') {
      return i == s.size() - 1;
    }
    if (c != u'\\' || i + 1 >= s.size()) {
      out += c;
      continue;
    }
    char16_t e = s[i + 1];
    int v = -1;
    switch (e) {
      case u'\\': case u'"': out += e; ++i; continue;
      case u'n': out += u'\n'; ++i; continue;
      case u'r': out += u'\r'; ++i; continue;
      case u't': out += u'\t'; ++i; continue;
      case u'x': v = ReadHex(s, i + 2, 2); if (v >= 0) { out += static_cast<char16_t>(v); i += 3; continue; } break;
      case u'u': v = ReadHex(s, i + 2, 4); if (v >= 0) { out += static_cast<char16_t>(v); i += 5; continue; } break;
      default: break;
    }
    out += c;  // an unknown escape keeps its backslash
  }
  return false;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// True at an unpaired surrogate at s[i].
bool IsLoneSurrogate(std::u16string_view s, size_t i) {
  if (IsHighSurrogate(s[i])) return i + 1 >= s.size() || !IsLowSurrogate(s[i + 1]);
  if (IsLowSurrogate(s[i])) return i == 0 || !IsHighSurrogate(s[i - 1]);
  return false;
}

// The folded form of a name, for the lookup maps. ASCII names (nearly all) are folded in place
// in a reused buffer; others go through the full Unicode folding.
const std::u16string& Folded(std::u16string_view name) {
  thread_local std::u16string buffer;
  for (char16_t c : name) {
    if (c >= 0x80) {
      buffer = FoldCase(name);
      return buffer;
    }
  }
  buffer.assign(name);
  for (char16_t& c : buffer)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return buffer;
}

enum class TextRole { Value, Key, Section };

bool NeedsQuotes(std::u16string_view s, TextRole role) {
  if (s.empty()) return false;
  if (IsBlank(s.front()) || IsBlank(s.back()) || s.front() == u'"') return true;
  if (role == TextRole::Key && (s.front() == u'[' || s.front() == u';' || s.front() == u'#'))
    return true;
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

void AppendText(std::string& out, std::u16string_view s, TextRole role) {
  if (!NeedsQuotes(s, role)) {
    AppendUtf8(out, s);
    return;
  }
  std::u16string quoted = u"\"";
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    switch (c) {
      case u'\\': quoted += u"\\\\"; break;
      case u'"': quoted += u"\\\""; break;
      case u'\n': quoted += u"\\n"; break;
      case u'\r': quoted += u"\\r"; break;
      case u'\t': quoted += u"\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          quoted += u"\\x";
          AppendHex(quoted, c, 2);
        } else if (IsLoneSurrogate(s, i)) {
          quoted += u"\\u";
          AppendHex(quoted, c, 4);
        } else {
          quoted += c;
        }
    }
  }
  quoted += u'"';
  AppendUtf8(out, quoted);
}

// A plain or quoted name or value as read.
std::u16string ReadText(std::u16string_view s) {
  std::u16string out;
  if (!s.empty() && s.front() == u'"' && Unquote(s, out)) return out;
  return std::u16string(s);
}

}  // namespace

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
  Section* current = nullptr;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view raw = text.substr(start, end - start);
    start = end + 1;
    while (!raw.empty() && raw.back() == u'\r') raw.remove_suffix(1);  // CR LF, or stray CRs
    std::u16string_view line = TrimBlanks(raw);
    if (line.empty()) continue;

    if (line.front() == u'[') {
      size_t close = line.rfind(u']');
      if (close != std::u16string_view::npos) {
        current = &AddSection(ReadText(TrimBlanks(line.substr(1, close - 1))));
        continue;
      }
    }
    bool comment = line.front() == u';' || line.front() == u'#';
    size_t eq = std::u16string_view::npos;
    std::u16string key;
    if (!comment && line.front() == u'"') {
      // A quoted key: its closing quote, then "=".
      for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == u'\\') { ++i; continue; }
        if (line[i] != u'"') continue;
        std::u16string_view rest = TrimBlanks(line.substr(i + 1));
        if (!rest.empty() && rest.front() == u'=' && Unquote(line.substr(0, i + 1), key))
          eq = line.find(u'=', i + 1);
        break;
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
    auto [slot, added] = current->keys.emplace(Folded(key), current->lines.size());
    if (!added) continue;  // the first of duplicate keys wins
    current->lines.push_back({std::move(key), ReadText(TrimBlanks(line.substr(eq + 1))), true});
  }
}

std::string IniDocument::Format() const {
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
    out += '\n';
  }
  for (size_t s = 0; s < m_sections.size(); ++s) {
    const Section& section = m_sections[s];
    // An unnamed first section (entries before any header) continues the leading lines.
    if (s > 0 || !section.name.empty()) {
      if (!out.empty()) out += '\n';
      out += '[';
      AppendText(out, section.name, TextRole::Section);
      out += "]\n";
    }
    for (const auto& line : section.lines) {
      if (line.isEntry) {
        AppendText(out, line.key, TextRole::Key);
        out += '=';
        AppendText(out, line.value, TextRole::Value);
      } else {
        AppendUtf8(out, line.key);
      }
      out += '\n';
    }
  }
  return out;
}

IniDocument::Section* IniDocument::FindSection(std::u16string_view name) {
  auto it = m_sectionIndex.find(Folded(name));
  return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

const IniDocument::Section* IniDocument::FindSection(std::u16string_view name) const {
  auto it = m_sectionIndex.find(Folded(name));
  return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

IniDocument::Section& IniDocument::AddSection(std::u16string_view name) {
  auto [it, added] = m_sectionIndex.emplace(FoldCase(name), m_sections.size());
  if (added) m_sections.push_back({std::u16string(name), {}, {}});
  return m_sections[it->second];
}

void IniDocument::Reindex(Section& section) {
  section.keys.clear();
  for (size_t i = 0; i < section.lines.size(); ++i)
    if (section.lines[i].isEntry) section.keys.emplace(FoldCase(section.lines[i].key), i);
}

const std::u16string* IniDocument::Find(std::u16string_view section, std::u16string_view key) const {
  const Section* s = FindSection(section);
  if (!s) return nullptr;
  auto it = s->keys.find(Folded(key));
  return it == s->keys.end() ? nullptr : &s->lines[it->second].value;
}

void IniDocument::Set(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value) {
  Section& s = AddSection(section);
  auto [it, added] = s.keys.emplace(FoldCase(key), s.lines.size());
  if (added) s.lines.push_back({std::u16string(key), std::u16string(value), true});
  else s.lines[it->second].value.assign(value);
}

bool IniDocument::HasSection(std::u16string_view section) const {
  return FindSection(section) != nullptr;
}

bool IniDocument::EraseKey(std::u16string_view section, std::u16string_view key) {
  Section* s = FindSection(section);
  if (!s) return false;
  auto it = s->keys.find(FoldCase(key));
  if (it == s->keys.end()) return false;
  s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(it->second));
  Reindex(*s);
  return true;
}

bool IniDocument::EraseSection(std::u16string_view section) {
  auto it = m_sectionIndex.find(FoldCase(section));
  if (it == m_sectionIndex.end()) return false;
  m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(it->second));
  m_sectionIndex.clear();
  for (size_t i = 0; i < m_sections.size(); ++i) m_sectionIndex.emplace(FoldCase(m_sections[i].name), i);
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

void IniDocument::Clear() {
  m_preamble.clear();
  m_sections.clear();
  m_sectionIndex.clear();
}

}  // namespace pelorn
