/*
 * Turns registry export text into keys and values in memory and back. ParseRegistryText decodes
 * the bytes, notes the line ending and runs a Parser, which takes lines from a LineReader and
 * tells key lines from value lines; a hex value pulls its further lines from the same reader. Both
 * branches fill the caller's RegistryText and share the index of the current key, so values land
 * under the key line before them. A fault ends the parse or, when the caller passes a list, is
 * noted there and left out.
 */
#include <pelorn/platform/RegistryText.h>

#include <cstdint>
#include <functional>
#include <unordered_map>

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
  // Continuation lines that Hex pulls come through here too, so m_number stays the physical line
  // number that messages quote. At the end of the text the result is false and m_number and m_last
  // stay on the last line read.
  bool Next(std::u16string_view& line) {
    if (!NextLine(m_text, m_pos, line)) return false;
    ++m_number;
    m_last = line;
    return true;
  }
  int Number() const { return m_number; }
  // The last line read ends in "\": a hex value continues on the next.
  bool LastContinues() const { return !m_last.empty() && TrimBlanks(m_last).ends_with(u'\\'); }

 private:
  // A view, not a copy: the string must outlive the reader, as the local in ParseRegistryText
  // does.
  std::u16string_view m_text;
  size_t m_pos = 0;
  int m_number = 0;
  std::u16string_view m_last;
};

// The hash of a name's case-folded form; ASCII names (nearly all) are folded on the fly.
size_t FoldedNameHash(std::u16string_view name) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (char16_t c : name) {
    if (c >= 0x80) return std::hash<std::u16string>()(FoldCase(name));
    h = (h ^ (c >= u'A' && c <= u'Z' ? c + 32 : c)) * 0x100000001b3ull;
  }
  // ValueIndex picks a slot from the low bits alone, so the high half is mixed into them first.
  return static_cast<size_t>(h ^ (h >> 32));
}

// The values of one key by folded name: an open-addressed table of hashes and positions,
// far cheaper than a node per value for keys with many values.
class ValueIndex {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // The position of the value named `name` (any case), or npos.
  size_t Find(const std::vector<RegistryTextValue>& values, std::u16string_view name,
              size_t hash) const {
    if (m_slots.empty()) return npos;
    const size_t mask = m_slots.size() - 1;
    // Linear probing from the hash's home slot. A free slot proves the name absent, because
    // entries are not removed one by one, and there is one to stop at because Add keeps at least
    // half of the table free.
    for (size_t i = hash & mask; m_slots[i].position != 0; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.hash == hash && EqualsNoCase(values[slot.position - 1].name, name))
        return slot.position - 1;
    }
    return npos;
  }
  void Add(size_t hash, size_t position) {
    // With 16 slots the eighth value still fits (2 * 8 = 16); the ninth gives 18 and doubles the
    // table. The first Add sees size 0 and so allocates. Duplicates are not checked here: the
    // caller runs Find first.
    if (2 * (m_count + 1) > m_slots.size()) Grow();
    Place({hash, position + 1});
    ++m_count;
  }

 private:
  struct Slot {
    size_t hash = 0;
    size_t position = 0;  // 1 + index into the values; 0 for a free slot
  };
  void Place(const Slot& item) {
    const size_t mask = m_slots.size() - 1;
    size_t i = item.hash & mask;
    while (m_slots[i].position != 0) i = (i + 1) & mask;
    m_slots[i] = item;
  }
  void Grow() {
    std::vector<Slot> old = std::move(m_slots);
    // Sizes 16, 32, 64 and so on stay powers of two, which hash & mask relies on. A new mask moves
    // entries, so they are placed again from their stored hashes.
    m_slots.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
    for (const Slot& item : old)
      if (item.position != 0) Place(item);
  }
  std::vector<Slot> m_slots;
  size_t m_count = 0;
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
      // ValueLine takes an empty m_fault to mean that no message is set yet, so the text of an
      // earlier skipped line must go.
      m_fault.clear();
      if (keyLine ? KeyLine(t) : ValueLine(t)) continue;
      if (!m_skipped) return Fail(error, m_fault);
      Skip(keyLine);
    }
    if (!header) return Fail(error, "registry export header expected");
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
    // As t starts with "[", a "]" at its end means at least two characters, so t.size() - 2 below
    // cannot wrap.
    if (t.back() != u']') return Fault("\"]\" expected at the end of the key line");
    // Blanks inside the brackets are dropped first, so "[ -x]" deletes like "[-x]" does and a
    // key formats to the line it was read from.
    std::u16string_view path = TrimBlanks(t.substr(1, t.size() - 2));
    bool deleted = !path.empty() && path.front() == u'-';
    if (deleted) path = TrimBlanks(path.substr(1));
    if (path.empty()) return Fault("empty key name");
    std::u16string folded = FoldCase(path);
    auto it = m_latest.find(folded);
    // The lines [A], [B], [a] give two entries, the third line continuing the first. The lines
    // [A], [-A], [A] give three, so the deletion keeps its place between what comes before and
    // after it.
    if (!deleted && it != m_latest.end() && !m_out.keys[it->second].deleted) {
      m_current = it->second;
      return true;
    }
    // m_out.keys and m_valueIndex grow in step, so one number serves both; it is taken before
    // push_back, when the size is the new entry's index. The stored path keeps its spelling, and
    // the folded one serves for lookup.
    m_latest[folded] = m_out.keys.size();
    m_current = m_out.keys.size();
    m_out.keys.push_back({std::u16string(path), {}, deleted});
    m_valueIndex.emplace_back();
    return true;
  }

  // A quoted text at s[pos] with \\ and \" escapes; pos ends after the closing quote.
  bool QuotedText(std::u16string_view s, size_t& pos, std::u16string& out) {
    out.clear();
    size_t i = pos + 1;
    while (i < s.size()) {
      const size_t stop = s.find_first_of(u"\"\\", i);
      if (stop == std::u16string_view::npos) break;
      out.append(s.substr(i, stop - i));  // the run up to the next quote or backslash at once
      if (s[stop] == u'"') {
        pos = stop + 1;
        return true;
      }
      // A backslash before another character stands for itself, so both "C:\Temp" and "C:\\Temp"
      // give C:\Temp. One at the very end is kept as well, and the text then fails for lack of a
      // closing quote.
      const bool escape = stop + 1 < s.size() && (s[stop + 1] == u'\\' || s[stop + 1] == u'"');
      out += s[escape ? stop + 1 : stop];
      i = stop + (escape ? 2 : 1);
    }
    return Fault("closing quote missing");
  }

  bool ValueLine(std::u16string_view t) {
    if (m_current == SIZE_MAX) return Fault("value outside a key");
    // Filled aside and stored at the end, so a fault halfway leaves the key's values as they were.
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
    auto& values = m_out.keys[m_current].values;
    ValueIndex& index = m_valueIndex[m_current];
    const size_t hash = FoldedNameHash(value.name);
    const size_t at = index.Find(values, value.name, hash);
    if (at != ValueIndex::npos) {
      // The value keeps its first position, which leaves the index entry right, but takes the
      // later line's spelling and data. A later "name"=- turns it into a deletion.
      values[at] = std::move(value);  // a later line for the same name wins
    } else {
      index.Add(hash, values.size());
      values.push_back(std::move(value));
    }
    return true;
  }

  bool ValueData(std::u16string_view data, RegistryTextValue& value) {
    if (data == u"-") {
      value.deleted = true;
      return true;
    }
    if (!data.empty() && data.front() == u'"') {
      size_t pos = 0;
      std::u16string text;
      if (!QuotedText(data, pos, text)) return false;
      if (!TrimBlanks(data.substr(pos)).empty()) return Fault("unexpected text after the value");
      value.type = kRegSz;
      value.data = RegistryStringData(text);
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
  std::vector<ValueIndex> m_valueIndex;
  size_t m_current = SIZE_MAX;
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

// True when the data is a terminated UTF-16 text that "..." carries exactly.
bool FitsQuotedText(const std::vector<unsigned char>& data) {
  if (data.size() < 2 || data.size() % 2 != 0) return false;
  if (data[data.size() - 1] != 0 || data[data.size() - 2] != 0) return false;
  std::u16string text = RegistryStringFromData(data);
  // For "a" the bytes 61 00 00 00 give one character, and (1 + 1) * 2 = 4 matches. For 61 00 00 00
  // 62 00 00 00 the text stops at the first NUL, and 4 is not 8.
  if ((text.size() + 1) * 2 != data.size()) return false;  // a NUL inside
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    // Control characters include CR and LF, which would split the line when read back. The
    // surrogate tests below are there because UTF-8 has no form for half a pair.
    if (c < 0x20 || c == 0x7F) return false;
    bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
    if (high && (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)) return false;
    if (high) ++i;
    else if (low) return false;
  }
  return true;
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
    AppendQuoted(out, RegistryStringFromData(v.data));
  } else if (v.type == kRegDword && v.data.size() == 4) {
    // The top byte is made unsigned before its shift, since from 80 up it would run into the sign
    // bit of int.
    unsigned d = v.data[0] | v.data[1] << 8 | v.data[2] << 16 | static_cast<unsigned>(v.data[3]) << 24;
    out += csFmt(u"dword:%08x", d);
  } else {
    // Also takes text that FitsQuotedText turned down and a dword whose data is not 4 bytes long;
    // written as hex(1): and hex(4):, they keep their exact bytes.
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
