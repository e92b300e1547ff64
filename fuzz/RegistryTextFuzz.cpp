// The registry export reader on arbitrary bytes: it never crashes, and whatever it accepts,
// strictly or leniently (malformed lines left out), formats to text that reads back strictly
// to the same keys and values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <pelorn/platform/RegistryText.h>

namespace {

void CheckRoundTrip(const pelorn::RegistryText& text) {
  const std::string once = pelorn::FormatRegistryText(text);
  pelorn::RegistryText back;
  std::string error;
  if (!pelorn::ParseRegistryText(once, back, error)) std::abort();
  if (pelorn::FormatRegistryText(back) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  pelorn::RegistryText text;
  std::string error;
  if (pelorn::ParseRegistryText(bytes, text, error)) CheckRoundTrip(text);
  std::vector<std::string> skipped;
  if (pelorn::ParseRegistryText(bytes, text, error, &skipped)) CheckRoundTrip(text);
  return 0;
}
