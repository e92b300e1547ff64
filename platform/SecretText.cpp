#include <pelorn/platform/SecretText.h>

#include <sodium.h>

namespace pelorn {
void WipeText(std::u16string& text) {
  // The whole capacity: a shorter text may have left older characters behind its end.
  text.resize(text.capacity());
  sodium_memzero(text.data(), text.size() * sizeof(char16_t));
  text.clear();
}

void WipeText(std::string& text) {
  text.resize(text.capacity());
  sodium_memzero(text.data(), text.size());
  text.clear();
}
}  // namespace pelorn
