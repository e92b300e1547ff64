// AccelFromKeyText over arbitrary text: on success the canonical text parses to the same
// entry and is its own canonical form, and KeyTextFromAccel gives it back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/platform/Text.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text = pelorn::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  ACCEL accel;
  if (!AccelFromKeyText(text, accel)) return 0;
  if (KeyTextFromAccel(accel) != text) std::abort();
  std::u16string again = text;
  ACCEL second;
  if (!AccelFromKeyText(again, second) || again != text || !(second == accel)) std::abort();
  return 0;
}
