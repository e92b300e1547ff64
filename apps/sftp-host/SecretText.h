#pragma once
// SecretText: a passphrase or password held in one fixed buffer that is wiped when it is
// cleared or destroyed, and never copied or grown (growing would leave a copy behind).
#include <cstddef>
#include <string_view>

namespace pelorn::host {

class SecretText {
 public:
  static constexpr std::size_t kCapacity = 1024;  // bytes, the terminating NUL included

  SecretText() = default;
  ~SecretText() { Clear(); }
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;

  // Takes `text` (the caller wipes its own copy); false, and empty, when it does not fit or
  // holds a NUL.
  bool Assign(std::string_view text);
  void Clear();
  const char* c_str() const { return m_text; }
  std::size_t size() const { return m_size; }

 private:
  char m_text[kCapacity] = {};
  std::size_t m_size = 0;
};

}  // namespace pelorn::host
