#include <pelorn/web_search/UrlEncode.h>

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Per input byte, one 32-bit entry whose bytes in memory are up to three output bytes and
// then their count. The encoder stores all four bytes and advances by the count, so the loop
// has no branch on the byte's value.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
constexpr unsigned kCountShift = kLittleEndian ? 24 : 0;

constexpr bool IsUnreserved(unsigned c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_';
}

constexpr std::array<uint32_t, 256> MakeTable() {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::array<uint32_t, 256> table{};
  for (unsigned c = 0; c < 256; ++c) {
    const std::array<char, 4> bytes = IsUnreserved(c)
        ? std::array<char, 4>{static_cast<char>(c), 0, 0, 1}
        : std::array<char, 4>{'%', kHex[c >> 4], kHex[c & 15], 3};
    table[c] = std::bit_cast<uint32_t>(bytes);
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();
constexpr size_t kMaxInputLength = (INT_MAX - 1) / 3;

inline char* Put(char* dst, unsigned byte) {
  const uint32_t entry = kTable[byte];
  std::memcpy(dst, &entry, 4);
  return dst + ((entry >> kCountShift) & 0xFF);
}

// The k-th byte in memory order of a word loaded from memory.
constexpr unsigned ByteShift(unsigned k) { return kLittleEndian ? 8 * k : 56 - 8 * k; }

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
  size_t i = 0;
  // Eight input bytes per load; the table lookups stay independent of each other.
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, in + i, 8);
    for (unsigned k = 0; k < 8; ++k) dst = Put(dst, static_cast<unsigned>(word >> ByteShift(k)) & 0xFF);
  }
  for (; i < n; ++i) dst = Put(dst, in[i]);
  *dst = '\0';
  if (outLength) *outLength = static_cast<int>(dst - out);
  return out;
}
