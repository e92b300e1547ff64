// The ini reader on arbitrary bytes: it never crashes, whatever it accepts formats to text that
// reads back to the same content, and UTF-8 text without CR reads the same with its LF line
// ends made CR LF or CR. The same bytes as text (read as UTF-8, and taken as UTF-16 units),
// stored as a value, a key and a section name, read back unchanged from the text written with
// LF, CR LF and CR ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckReadBack(bytes);
  CheckLineEndsChangeNothing(bytes);
  CheckStoredText(pelorn::FromUtf8(bytes));
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
  CheckStoredText(text);
  return 0;
}
