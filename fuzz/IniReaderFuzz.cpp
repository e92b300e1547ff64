// The ini reader on arbitrary bytes: it never crashes, whatever it accepts formats to text that
// reads back to the same content, and UTF-8 text without CR reads the same with its LF line
// ends made CR LF or CR. The same bytes as text (read as UTF-8, and taken as UTF-16 units),
// stored as a value, a key and a section name, read back unchanged from the text written with
// LF, CR LF and CR ends; a value Windows can hold is written as Windows reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

namespace {

// The content as (section, key, value) in order, for comparing two reads.
std::u16string Content(const CIniFile& ini) {
  std::u16string out;
  for (const auto& section : ini.GetSectionNames()) {
    out += section + u'\x1D';
    for (const auto& key : ini.GetKeyNames(section))
      out += key + u'\x1E' + ini.GetValue(section, key, u"\x01missing") + u'\x1F';
  }
  return out;
}

void CheckReadBack(const std::string& bytes) {
  CIniFile ini;
  if (!ini.Parse(bytes)) return;
  const std::string once = ini.Serialize();
  CIniFile again;
  if (!again.Parse(once) || again.Serialize() != once) std::abort();
  for (const auto& section : ini.GetSectionNames())
    for (const auto& key : ini.GetKeyNames(section))
      if (again.GetValue(section, key, u"\x01missing") != ini.GetValue(section, key, u"\x02missing"))
        std::abort();
}

// One rule for every line end: the LF of a UTF-8 text without CR replaced by CR LF or by CR
// changes nothing that is read.
void CheckLineEndsChangeNothing(const std::string& bytes) {
  if (bytes.find('\r') != std::string::npos) return;
  if (bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0))
    return;  // UTF-16: a 0x0A byte is no line end there
  CIniFile lf;
  if (!lf.Parse(bytes)) return;
  const std::u16string content = Content(lf);
  for (const char* eol : {"\r\n", "\r"}) {
    std::string other;
    for (char c : bytes) other += c == '\n' ? std::string(eol) : std::string(1, c);
    CIniFile ini;
    if (!ini.Parse(other) || Content(ini) != content) std::abort();
  }
}

void CheckStoredText(const std::u16string& text) {
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    CIniFile ini;
    ini.Parse(std::string("[s]") + eol);  // only to take that line-ending style
    ini.SetValue(u"s", u"k", text);
    ini.SetValue(text, text, text);
    CIniFile back;
    if (!back.Parse(ini.Serialize()) || back.GetValue(u"s", u"k", u"\x01missing") != text ||
        back.GetValue(text, text, u"\x01missing") != text)
      std::abort();
  }
}

// A value Windows can hold (no line break and no control character but the tab; no unpaired
// surrogate, which UTF-8 cannot carry) is written so that Windows' reader, which trims blanks
// and drops one pair of matching double or single quotes and nothing else, reads it back.
void CheckWindowsReadsStoredValue(const std::u16string& text) {
  for (char16_t c : text)
    if (c < 0x20 && c != u'\t') return;
  if (pelorn::FromUtf8(pelorn::ToUtf8(text)) != text) return;
  CIniFile ini;
  ini.SetValue(u"s", u"k", text);
  const std::string bytes = ini.Serialize();
  const std::string_view head = "[s]\nk=";
  if (bytes.size() < head.size() + 1 || bytes.compare(0, head.size(), head) != 0 || bytes.back() != '\n')
    std::abort();
  std::u16string value = pelorn::FromUtf8(bytes.substr(head.size(), bytes.size() - head.size() - 1));
  auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
  while (!value.empty() && blank(value.front())) value.erase(0, 1);
  while (!value.empty() && blank(value.back())) value.pop_back();
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckReadBack(bytes);
  CheckLineEndsChangeNothing(bytes);
  const std::u16string utf8Text = pelorn::FromUtf8(bytes);
  CheckStoredText(utf8Text);
  CheckWindowsReadsStoredValue(utf8Text);
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
  CheckStoredText(text);
  CheckWindowsReadsStoredValue(text);
  return 0;
}
