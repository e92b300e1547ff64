#include <pelorn/platform/RegistryText.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include <pelorn/platform/FoldedNameIndex.h>
#include <pelorn/platform/ScanText.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>

namespace pelorn {
namespace {

constexpr unsigned kRegSz = 1, kRegBinary = 3, kRegDword = 4;
constexpr char16_t kHeader5[] = u"Windows Registry Editor Version 5.00";
constexpr char16_t kHeader4[] = u"REGEDIT4";

using scan::HexDigit;
using scan::IsBlank;
using scan::TrimBlanks;

bool StartsWithNoCase(std::u16string_view s, std::u16string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

// The lines of the text (CR LF, LF or a lone CR ends each), each with its 1-based number.
class LineReader {
 public:
  explicit LineReader(std::u16string_view text) : m_text(text) {}
  bool Next(std::u16string_view& line) {
    if (!NextLine(m_text, m_pos, line)) return false;
    ++m_number;
    m_last = line;
    return true;
  }
  int Number() const { return m_number; }
  // The last line read ends in "\": a hex value continues on the next.
  bool LastContinues() const { return !m_last.empty() && TrimBlanks(m_last).ends_with(u'\\'); }
  // How many value lines ("name"= or @= at the start of the line) follow before the next key
  // line (or the end): room for the values of the key just begun. Blank, comment and hex
  // continuation lines take none, so a hive padded with them reserves nothing for them; an
  // indented value line is not counted and its key grows as usual.
  size_t ValueLinesBeforeNextKey() const {
    const std::u16string_view rest = m_text.substr(m_pos);
    size_t end = rest.size();
    for (size_t at = rest.find(u'['); at != rest.npos; at = rest.find(u'[', at + 1)) {
      size_t start = at;  // a key line: only blanks before the bracket on its line
      while (start > 0 && IsBlank(rest[start - 1])) --start;
      if (start == 0 || rest[start - 1] == u'\n' || rest[start - 1] == u'\r') {
        end = at;
        break;
      }
    }
    const auto section = rest.substr(0, end);
    auto startsValue = [](char16_t c) { return c == u'"' || c == u'@'; };
    size_t count = !section.empty() && startsValue(section[0]);
    for (size_t i = 0; i + 1 < section.size(); ++i)
      count += (section[i] == u'\n' || section[i] == u'\r') & startsValue(section[i + 1]);
    return count;
  }

 private:
  // A view, not a copy: the string must outlive the reader, as the local in ParseRegistryText
  // does.
  std::u16string_view m_text;
  size_t m_pos = 0;
  int m_number = 0;
  std::u16string_view m_last;
};

class Parser {
 public:
  Parser(std::u16string_view text, RegistryText& out, std::vector<std::string>* skipped)
      : m_lines(text), m_out(out), m_skipped(skipped) {}

  bool Run(std::string& error) {
    std::u16string_view line;
    bool header = false;
    while (m_lines.Next(line)) {
      std::u16string_view t = TrimBlanks(line);
      if (t.empty() || t.front() == u';' || t.front() == u'#') continue;
      if (!header) {
        if (t != kHeader5 && t != kHeader4) return Fail(error, "registry export header expected");
        header = true;
        continue;
      }
      const bool keyLine = t.front() == u'[';
      if (!keyLine && m_current == kSkippedKey) continue;  // a value of a key line skipped
      m_fault.clear();
      if (keyLine ? KeyLine(t) : ValueLine(t)) continue;
      if (!m_skipped) return Fail(error, m_fault);
      Skip(keyLine);
    }
    if (!header) return Fail(error, "registry export header expected");
    SettleAll();
    CloseGaps();
    return true;
  }

 private:
  // Differs from SIZE_MAX, the start value of m_current: with that one a value line is a fault,
  // with this one Run passes over it without a note.
  static constexpr size_t kSkippedKey = SIZE_MAX - 1;

  bool Fail(std::string& error, const std::string& fault) {
    error = Located(fault);
    m_out.keys.clear();
    return false;
  }
  std::string Located(const std::string& fault) const {
    return "line " + std::to_string(m_lines.Number() == 0 ? 1 : m_lines.Number()) + ": " + fault;
  }
  // Leaves out the malformed line (and the rest of a hex value continued below it, or the
  // values of a key line) and notes where and why.
  void Skip(bool keyLine) {
    // Built before the loop below reads on, since Located quotes the reader's current line: a bad
    // digit on the second line of a hex value is reported for that second line, not for the line
    // with the name.
    m_skipped->push_back(Located(m_fault) + (keyLine ? "; the key's values are skipped"
                                                     : "; the value is skipped"));
    if (keyLine) m_current = kSkippedKey;
    std::u16string_view rest;
    // Drops lines up to and including the first that does not end in a backslash; left in place,
    // they would be parsed as value lines and reported as faults of their own. If the faulty line
    // was the last of its value, nothing more is read.
    while (!keyLine && m_lines.LastContinues() && m_lines.Next(rest)) {
    }
  }
  bool Fault(const char* text) {
    m_fault = text;
    return false;
  }

  bool KeyLine(std::u16string_view t) {
    SettleAll();  // the values waiting belong to the key before
    if (t.back() != u']') return Fault("\"]\" expected at the end of the key line");
    // Blanks inside the brackets are dropped first, so "[ -x]" deletes like "[-x]" does and a
    // key formats to the line it was read from.
    std::u16string_view path = TrimBlanks(t.substr(1, t.size() - 2));
    bool deleted = !path.empty() && path.front() == u'-';
    if (deleted) path = TrimBlanks(path.substr(1));
    if (path.empty()) return Fault("empty key name");
    std::u16string folded = FoldCase(path);
    auto it = m_latest.find(folded);
    if (!deleted && it != m_latest.end() && !m_out.keys[it->second].deleted) {
      m_current = it->second;
      return true;
    }
    m_latest[folded] = m_out.keys.size();
    m_current = m_out.keys.size();
    m_out.keys.push_back({std::u16string(path), {}, deleted});
    // Room for the values up to the next key line at once: no regrowing of a key with many
    // values. A key continued later grows as usual.
    const size_t room = m_lines.ValueLinesBeforeNextKey();
    m_out.keys.back().values.reserve(room);
    m_valueIndex.emplace_back().Reserve(room);
    return true;
  }

  // A quoted text at s[pos] with \\ and \" escapes; pos ends after the closing quote. The text
  // goes to `append` in runs.
  template <typename Append>
  bool QuotedText(std::u16string_view s, size_t& pos, const Append& append) {
    size_t run = pos + 1;
    for (size_t i = run; i < s.size(); ++i) {
      const char16_t c = s[i];
      if (c == u'"') {
        append(s.substr(run, i - run));
        pos = i + 1;
        return true;
      }
      if (c != u'\\') continue;
      append(s.substr(run, i - run));
      // An escaped quote or backslash stands for itself; a lone backslash is kept.
      const bool escape = i + 1 < s.size() && (s[i + 1] == u'\\' || s[i + 1] == u'"');
      run = escape ? i + 1 : i;
      if (escape) ++i;
    }
    return Fault("closing quote missing");
  }
  bool QuotedText(std::u16string_view s, size_t& pos, std::u16string& out) {
    out.clear();
    return QuotedText(s, pos, [&out](std::u16string_view part) { out.append(part); });
  }
  // The quoted text as REG_SZ data (UTF-16 LE with the terminating NUL), written at once.
  bool QuotedData(std::u16string_view s, size_t& pos, std::vector<unsigned char>& data) {
    data.clear();
    data.reserve(2 * s.size());  // at least the text's units and the NUL
    auto append = [&data](std::u16string_view part) {
      const size_t at = data.size();
      data.resize(at + 2 * part.size());
      unsigned char* out = data.data() + at;
      for (char16_t c : part) {
        *out++ = static_cast<unsigned char>(c & 0xFF);
        *out++ = static_cast<unsigned char>(c >> 8);
      }
    };
    if (!QuotedText(s, pos, append)) return false;
    data.push_back(0);
    data.push_back(0);
    return true;
  }

  bool ValueLine(std::u16string_view t) {
    if (m_current == SIZE_MAX) return Fault("value outside a key");
    RegistryTextValue value;
    size_t pos = 0;
    if (t.front() == u'@') {
      pos = 1;
    } else if (t.front() != u'"' || !QuotedText(t, pos, value.name)) {
      return m_fault.empty() ? Fault("value name expected") : false;
    }
    while (pos < t.size() && IsBlank(t[pos])) ++pos;
    if (pos >= t.size() || t[pos] != u'=') return Fault("\"=\" expected after the value name");
    std::u16string_view data = TrimBlanks(t.substr(pos + 1));
    if (!ValueData(data, value)) return false;
    // The value is kept at once and looked up a few values later, when its slot of the
    // index, fetched now, has come into the cache: a key with a million values has an index
    // far larger than the cache.
    auto& values = m_out.keys[m_current].values;
    const uint32_t hash = FoldedNameHash(value.name);
    m_valueIndex[m_current].Prefetch(hash);
    values.push_back(std::move(value));
    if (m_pendingCount == kPendingSize) SettleOldest();
    m_pending[(m_pendingFirst + m_pendingCount++) % kPendingSize] = {hash, values.size() - 1};
    return true;
  }

  // Looks up the oldest value waiting: a value of a name already in the key takes the place
  // of the earlier one (a later line for the same name wins), and leaves a gap.
  void SettleOldest() {
    const Pending item = m_pending[m_pendingFirst];
    m_pendingFirst = (m_pendingFirst + 1) % kPendingSize;
    --m_pendingCount;
    auto& values = m_out.keys[m_current].values;
    FoldedNameIndex& index = m_valueIndex[m_current];
    const size_t at = index.Find(values[item.position].name, item.hash,
                                 [&values](size_t i) -> std::u16string_view { return values[i].name; });
    if (at == FoldedNameIndex::npos) {
      index.Add(item.hash, item.position);
      return;
    }
    values[at] = std::move(values[item.position]);
    m_gaps.push_back({m_current, item.position});
  }
  void SettleAll() {
    while (m_pendingCount != 0) SettleOldest();
  }
  // Closes the gaps that repeated names left, keeping the order of the rest.
  void CloseGaps() {
    std::sort(m_gaps.begin(), m_gaps.end());
    for (size_t g = 0; g < m_gaps.size();) {
      const size_t key = m_gaps[g].first;
      auto& values = m_out.keys[key].values;
      size_t to = m_gaps[g].second;
      for (; g < m_gaps.size() && m_gaps[g].first == key; ++g) {
        const bool nextInKey = g + 1 < m_gaps.size() && m_gaps[g + 1].first == key;
        const size_t end = nextInKey ? m_gaps[g + 1].second : values.size();
        for (size_t from = m_gaps[g].second + 1; from < end; ++from) values[to++] = std::move(values[from]);
      }
      values.resize(to);
    }
    m_gaps.clear();
  }

  bool ValueData(std::u16string_view data, RegistryTextValue& value) {
    if (data == u"-") {
      value.deleted = true;
      return true;
    }
    if (!data.empty() && data.front() == u'"') {
      size_t pos = 0;
      if (!QuotedData(data, pos, value.data)) return false;
      if (!TrimBlanks(data.substr(pos)).empty()) return Fault("unexpected text after the value");
      value.type = kRegSz;
      return true;
    }
    if (StartsWithNoCase(data, u"dword:")) return Dword(data.substr(6), value);
    if (StartsWithNoCase(data, u"hex")) return Hex(data.substr(3), value);
    return Fault("value form expected (\"text\", dword:, hex:)");
  }

  bool Dword(std::u16string_view digits, RegistryTextValue& value) {
    // Eight digits fill 32 bits, so the shifts below lose none. A blank after "dword:" is not
    // trimmed and fails as a bad digit.
    if (digits.empty() || digits.size() > 8) return Fault("dword: needs 1 to 8 hex digits");
    unsigned v = 0;
    for (char16_t c : digits) {
      int d = HexDigit(c);
      if (d < 0) return Fault("hex digit expected in dword:");
      v = v << 4 | static_cast<unsigned>(d);
    }
    value.type = kRegDword;
    // Lowest byte first whatever the host's byte order: dword:0000002a becomes 2a 00 00 00.
    value.data = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                  static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return true;
  }

  bool Hex(std::u16string_view rest, RegistryTextValue& value) {
    value.type = kRegBinary;
    if (!rest.empty() && rest.front() == u'(') {
      size_t close = rest.find(u')');
      // The "(" is at index 0, so close - 1 digits lie between the brackets: 1 to 8, which fit a
      // 32-bit type. For "(2)" close is 2 and the type 2.
      if (close == std::u16string_view::npos || close == 1 || close > 9)
        return Fault("hex(type): expected");
      unsigned type = 0;
      for (char16_t c : rest.substr(1, close - 1)) {
        int d = HexDigit(c);
        if (d < 0) return Fault("hex digit expected in hex(type)");
        type = type << 4 | static_cast<unsigned>(d);
      }
      value.type = type;
      rest.remove_prefix(close + 1);
    }
    if (rest.empty() || rest.front() != u':') return Fault("\":\" expected after hex");
    std::u16string_view bytes = TrimBlanks(rest.substr(1));
    // One turn per physical line, each appending to the same data until a line has no backslash.
    // HexBytes sees each line as a list of its own, so a byte's two digits cannot be split over a
    // line break.
    for (;;) {
      bool more = !bytes.empty() && bytes.back() == u'\\';
      if (more) bytes.remove_suffix(1);
      if (!HexBytes(bytes, value.data)) return false;
      if (!more) return true;
      std::u16string_view next;
      if (!m_lines.Next(next)) return Fault("continuation line missing");
      bytes = TrimBlanks(next);
    }
  }

  bool HexBytes(std::u16string_view list, std::vector<unsigned char>& out) {
    list = TrimBlanks(list);
    if (list.empty()) return true;
    size_t start = 0;
    for (;;) {
      size_t comma = list.find(u',', start);
      std::u16string_view item =
          TrimBlanks(list.substr(start, comma == std::u16string_view::npos ? list.npos : comma - start));
      if (item.empty()) {
        // A trailing comma before a continuation is normal; any other empty item is not.
        if (comma == std::u16string_view::npos) return true;
        return Fault("hex byte expected");
      }
      if (item.size() > 2) return Fault("hex byte expected");
      int v = 0;
      for (char16_t c : item) {
        int d = HexDigit(c);
        if (d < 0) return Fault("hex digit expected");
        v = v * 16 + d;
      }
      out.push_back(static_cast<unsigned char>(v));
      if (comma == std::u16string_view::npos) return true;
      start = comma + 1;
    }
  }

  LineReader m_lines;
  RegistryText& m_out;
  std::vector<std::string>* m_skipped;  // null: the first fault fails the parse
  std::unordered_map<std::u16string, size_t> m_latest;  // folded path -> latest entry
  // Per entry of m_out.keys: its values by folded name.
  std::vector<FoldedNameIndex> m_valueIndex;
  size_t m_current = SIZE_MAX;
  // Values kept but not yet looked up in the index of the current key, oldest first.
  struct Pending {
    uint32_t hash;
    size_t position;
  };
  static constexpr size_t kPendingSize = 16;
  Pending m_pending[kPendingSize] = {};
  size_t m_pendingFirst = 0, m_pendingCount = 0;
  std::vector<std::pair<size_t, size_t>> m_gaps;  // (key, position) left by repeated names
  std::string m_fault;
};

void AppendQuoted(std::u16string& out, std::u16string_view text) {
  out += u'"';
  for (char16_t c : text) {
    if (c == u'\\' || c == u'"') out += u'\\';
    out += c;
  }
  out += u'"';
}

char16_t UnitAt(const std::vector<unsigned char>& data, size_t i) {
  return static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
}

// True when the data is a terminated UTF-16 text that "..." carries exactly.
bool FitsQuotedText(const std::vector<unsigned char>& data) {
  if (data.size() < 2 || data.size() % 2 != 0) return false;
  if (data[data.size() - 1] != 0 || data[data.size() - 2] != 0) return false;
  const size_t units = data.size() / 2 - 1;
  for (size_t i = 0; i < units; ++i) {
    const char16_t c = UnitAt(data, i);
    if (c < 0x20 || c == 0x7F) return false;  // a NUL inside included
    const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
    if (high) {
      const char16_t next = i + 1 < units ? UnitAt(data, i + 1) : 0;
      if (next < 0xDC00 || next > 0xDFFF) return false;
      ++i;
    } else if (low) {
      return false;
    }
  }
  return true;
}

// The text of data that FitsQuotedText accepts, quoted.
void AppendQuotedData(std::u16string& out, const std::vector<unsigned char>& data) {
  out += u'"';
  const size_t units = data.size() / 2 - 1;
  for (size_t i = 0; i < units; ++i) {
    const char16_t c = UnitAt(data, i);
    if (c == u'\\' || c == u'"') out += u'\\';
    out += c;
  }
  out += u'"';
}

void AppendHexData(std::u16string& out, unsigned type, const std::vector<unsigned char>& data) {
  static const char16_t kHex[] = u"0123456789abcdef";
  size_t lineStart = out.rfind(u'\n') + 1;
  out += type == kRegBinary ? std::u16string(u"hex:") : csFmt(u"hex(%x):", type);
  for (size_t i = 0; i < data.size(); ++i) {
    out += kHex[data[i] >> 4];
    out += kHex[data[i] & 0xF];
    if (i + 1 == data.size()) break;
    out += u',';
    // Breaks after a comma, which HexBytes accepts at the end of a line. A line of 76 characters
    // may still take one byte and its comma, so with a short name it ends at 80 at most, backslash
    // included.
    if (out.size() - lineStart > 76) {
      out += u"\\\n  ";
      lineStart = out.size() - 2;
    }
  }
}

void AppendValue(std::u16string& out, const RegistryTextValue& v) {
  if (v.name.empty()) out += u'@';
  else AppendQuoted(out, v.name);
  out += u'=';
  if (v.deleted) {
    out += u'-';
  } else if (v.type == kRegSz && FitsQuotedText(v.data)) {
    AppendQuotedData(out, v.data);
  } else if (v.type == kRegDword && v.data.size() == 4) {
    unsigned d = v.data[0] | v.data[1] << 8 | v.data[2] << 16 | static_cast<unsigned>(v.data[3]) << 24;
    out += csFmt(u"dword:%08x", d);
  } else {
    AppendHexData(out, v.type, v.data);
  }
  out += u'\n';
}

}  // namespace

bool ParseRegistryText(const std::string& bytes, RegistryText& out, std::string& error) {
  return ParseRegistryText(bytes, out, error, nullptr);
}

bool ParseRegistryText(const std::string& bytes, RegistryText& out, std::string& error,
                       std::vector<std::string>* skipped) {
  out.keys.clear();
  out.lineEnding = LineEnding::Lf;
  error.clear();
  if (skipped) skipped->clear();
  std::u16string text;
  std::string reason;
  if (!DecodeSettingsText(bytes, text, &reason)) {
    error = "not a text file: " + reason;
    return false;
  }
  out.lineEnding = DetectLineEnding(text);
  return Parser(text, out, skipped).Run(error);
}

std::string FormatRegistryText(const RegistryText& text) {
  std::u16string out = kHeader5;
  out += u"\n";
  for (const auto& key : text.keys) {
    out += key.deleted ? u"\n[-" : u"\n[";
    out += key.path;
    out += u"]\n";
    for (const auto& v : key.values) AppendValue(out, v);
  }
  std::string utf8 = ToUtf8(out);
  if (text.lineEnding == LineEnding::Lf) return utf8;
  // The file's own line ends: every LF above ends a line (none is inside a value or a name).
  const std::string_view eol = LineEndingChars(text.lineEnding);
  std::string styled;
  styled.reserve(utf8.size() + utf8.size() / 16);
  // Going byte by byte works because in UTF-8 the byte 0A is a line feed and cannot be part of a
  // longer character.
  for (char c : utf8) {
    if (c == '\n') styled += eol;
    else styled += c;
  }
  return styled;
}

// Low byte first: "A" becomes 41 00 and then 00 00, and an empty text gives the two zero bytes
// alone.
std::vector<unsigned char> RegistryStringData(const std::u16string& text) {
  std::vector<unsigned char> data;
  data.reserve((text.size() + 1) * 2);
  for (char16_t c : text) {
    data.push_back(static_cast<unsigned char>(c & 0xFF));
    data.push_back(static_cast<unsigned char>(c >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return data;
}

std::u16string RegistryStringFromData(const std::vector<unsigned char>& data) {
  std::u16string text;
  for (size_t i = 0; i + 1 < data.size(); i += 2) {
    char16_t c = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (c == 0) break;
    text += c;
  }
  return text;
}

}  // namespace pelorn
