// The registry export reader on arbitrary bytes: it never crashes, and whatever it accepts,
// strictly or leniently (malformed lines left out), formats to text that reads back strictly
// to the same keys and values, and formats again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <pelorn/platform/RegistryText.h>

namespace {

bool SameValue(const pelorn::RegistryTextValue& a, const pelorn::RegistryTextValue& b) {
  return a.name == b.name && a.deleted == b.deleted &&
         (a.deleted || (a.type == b.type && a.data == b.data));
}

bool SameKeys(const pelorn::RegistryText& a, const pelorn::RegistryText& b) {
  if (a.keys.size() != b.keys.size()) return false;
  for (size_t k = 0; k < a.keys.size(); ++k) {
    const auto& x = a.keys[k];
    const auto& y = b.keys[k];
    if (x.path != y.path || x.deleted != y.deleted || x.values.size() != y.values.size())
      return false;
    for (size_t v = 0; v < x.values.size(); ++v)
      if (!SameValue(x.values[v], y.values[v])) return false;
  }
  return true;
}

void CheckRoundTrip(const pelorn::RegistryText& text) {
  const std::string once = pelorn::FormatRegistryText(text);
  pelorn::RegistryText back;
  std::string error;
  if (!pelorn::ParseRegistryText(once, back, error)) std::abort();
  if (!SameKeys(text, back)) std::abort();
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
