#include <pelorn/platform/SecretText.h>

#include <string.h>  // explicit_bzero: a wipe the compiler may not leave out

namespace pelorn {
void WipeText(std::u16string& text) {
  // The whole capacity: a shorter text may have left older characters behind its end.
  text.resize(text.capacity());
  explicit_bzero(text.data(), text.size() * sizeof(char16_t));
  text.clear();
}

void WipeText(std::string& text) {
  text.resize(text.capacity());
  explicit_bzero(text.data(), text.size());
  text.clear();
}
}  // namespace pelorn
