// The registry export reader on arbitrary bytes: it never crashes, and whatever it accepts
// formats to text that reads back to the same keys and values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pelorn/platform/RegistryText.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelorn::RegistryText text;
  std::string error;
  if (!pelorn::ParseRegistryText(std::string(reinterpret_cast<const char*>(data), size), text, error))
    return 0;
  const std::string once = pelorn::FormatRegistryText(text);
  pelorn::RegistryText back;
  if (!pelorn::ParseRegistryText(once, back, error)) std::abort();
  if (pelorn::FormatRegistryText(back) != once) std::abort();
  return 0;
}
