#pragma once
// Wiping clear text of secrets (passwords) from memory once it is no longer needed, in a way
// the compiler cannot drop.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {
// Overwrites every unit of `text` with zeros, then empties it.
PELORN_API void WipeText(std::u16string& text);
PELORN_API void WipeText(std::string& text);

// Holds a secret text and wipes it when it goes out of scope.
class WipedOnExit {
 public:
  explicit WipedOnExit(std::u16string& text) : m_text(text) {}
  ~WipedOnExit() { WipeText(m_text); }
  WipedOnExit(const WipedOnExit&) = delete;
  WipedOnExit& operator=(const WipedOnExit&) = delete;

 private:
  std::u16string& m_text;
};
}  // namespace pelorn
