/*
 * Fills and wipes the fixed buffer of a secret; Assign clears first, so a refused text leaves it
 * empty.
 */
#include "SecretText.h"

#include <sodium.h>

#include <cstring>

namespace pelorn::host {

bool SecretText::Assign(std::string_view text) {
  Clear();
  // A text of 1023 bytes fits; 1024 would leave no room for the NUL.
  if (text.size() >= kCapacity || text.find('\0') != std::string_view::npos) return false;
  std::memcpy(m_text, text.data(), text.size());
  m_size = text.size();
  return true;
}

void SecretText::Clear() {
  sodium_memzero(m_text, sizeof m_text);
  m_size = 0;
}

}  // namespace pelorn::host
