#include <pelorn/web_search/UrlEncode.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Per input byte: up to three output bytes followed by their count. The encoder stores all
// four bytes and advances by the count, so the loop has no branch on the byte's value.
using Entry = std::array<char, 4>;

constexpr bool IsUnreserved(unsigned c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_';
}

constexpr std::array<Entry, 256> MakeTable() {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::array<Entry, 256> table{};
  for (unsigned c = 0; c < 256; ++c) {
    if (IsUnreserved(c))
      table[c] = {static_cast<char>(c), 0, 0, 1};
    else
      table[c] = {'%', kHex[c >> 4], kHex[c & 15], 3};
  }
  return table;
}

constexpr std::array<Entry, 256> kTable = MakeTable();
constexpr size_t kMaxInputLength = (INT_MAX - 1) / 3;

}  // namespace

char* url_encode(const char* input, int length, int* outLength) {
  if (length < 0 || input == nullptr) length = 0;
  const size_t n = static_cast<size_t>(length);
  // The encoded length must fit the int that reports it.
  if (n > kMaxInputLength) {
    if (outLength) *outLength = 0;
    return nullptr;
  }
  // 3 bytes per input byte and the terminator; the last 4-byte store ends at index 3 * n.
  char* out = static_cast<char*>(std::malloc(3 * n + 1));
  if (out == nullptr) {
    if (outLength) *outLength = 0;
    return nullptr;
  }
  const auto* in = reinterpret_cast<const unsigned char*>(input);
  char* dst = out;
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = kTable[in[i]];
    std::memcpy(dst, e.data(), 4);
    dst += static_cast<unsigned char>(e[3]);
  }
  *dst = '\0';
  if (outLength) *outLength = static_cast<int>(dst - out);
  return out;
}
