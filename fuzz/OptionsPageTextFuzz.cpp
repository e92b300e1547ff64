// What a person types into the options pages: the lock time read as a number (checked
// against the C library's own conversion) and the session folder cleaned of blanks and
// trailing slashes.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>

#include <pelorn/options_dialog/OptionsPageRules.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));

  // The C library as the peer, on the characters both read the same way (ASCII).
  std::wstring wide;
  bool ascii = true;
  for (char16_t c : text) {
    if (c == 0 || c > 0x7F) ascii = false;
    wide.push_back(static_cast<wchar_t>(c));
  }
  const int number = pelorn::LeadingNumber(text);
  if (ascii) {
    long long expected = std::wcstoll(wide.c_str(), nullptr, 10);
    if (expected > INT_MAX) expected = INT_MAX;
    if (expected < -static_cast<long long>(INT_MAX) - 1) expected = -static_cast<long long>(INT_MAX) - 1;
    if (number != expected) std::abort();
  }

  const std::u16string folder = pelorn::CleanSessionFolder(text);
  if (folder.size() > text.size()) std::abort();
  if (folder.size() > 1 && folder.back() == u'/') std::abort();
  // What is left is a piece of what was typed.
  if (text.find(folder) == std::u16string::npos) std::abort();
  return 0;
}
