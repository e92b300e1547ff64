// The ini reader on arbitrary bytes: it never crashes, and whatever it accepts formats to text
// that reads back to the same content. The same bytes as UTF-16 text, stored as a value, a key
// and a section name, read back unchanged from the text written with LF and with CR LF ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pelorn/platform/IniFile.h>

namespace {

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

void CheckStoredText(const std::u16string& text) {
  for (const char* eol : {"\n", "\r\n"}) {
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
  CheckReadBack(std::string(reinterpret_cast<const char*>(data), size));
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
  CheckStoredText(text);
  return 0;
}
