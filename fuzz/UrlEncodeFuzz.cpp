// url_encode over arbitrary bytes: the output must decode back to the input and hold only
// unreserved bytes and "%XX" escapes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <pelorn/web_search/UrlEncode.h>

namespace {
// Lower-case hex digits give -1, so an escape written "%2f" aborts the run while "%2F" passes.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_';
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int length = -1;
  char* out = url_encode(reinterpret_cast<const char*>(data), static_cast<int>(size), &length);
  // An input byte takes at most three output characters, hence the 3 * size bound. Comparing with
  // strlen also shows that no zero byte sits inside the output.
  if (out == nullptr || length < 0 || static_cast<size_t>(length) > 3 * size ||
      std::strlen(out) != static_cast<size_t>(length))
    std::abort();
  size_t in = 0;
  // The two counters move at different speeds: for "%20a", i goes 0, 3, 4 while in goes 0, 1, 2.
  for (int i = 0; i < length; ++in) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    int value;
    if (c == '%') {
      if (i + 2 >= length || Hex(out[i + 1]) < 0 || Hex(out[i + 2]) < 0) std::abort();
      value = Hex(out[i + 1]) * 16 + Hex(out[i + 2]);
      if (Unreserved(static_cast<unsigned char>(value))) std::abort();  // escaped needlessly
      i += 3;
    } else {
      if (!Unreserved(c)) std::abort();
      value = c;
      i += 1;
    }
    if (in >= size || data[in] != value) std::abort();
  }
  // Catches output that ends early, such as one that covers only 2 of 3 input bytes.
  if (in != size) std::abort();
  std::free(out);
  return 0;
}
