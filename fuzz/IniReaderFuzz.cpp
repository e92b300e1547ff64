// The ini reader on arbitrary bytes: it never crashes, and whatever it accepts formats to text
// that reads back to the same content.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pelorn/platform/IniFile.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CIniFile ini;
  if (!ini.Parse(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  const std::string once = ini.Serialize();
  CIniFile again;
  if (!again.Parse(once) || again.Serialize() != once) std::abort();
  for (const auto& section : ini.GetSectionNames())
    for (const auto& key : ini.GetKeyNames(section))
      if (again.GetValue(section, key, u"\x01missing") != ini.GetValue(section, key, u"\x02missing"))
        std::abort();
  return 0;
}
