/*
 * Reads edit box text as a decimal number. Both public functions use one parser and differ in
 * their limits and in whether a minus sign is allowed; on failure the caller's value is left
 * unchanged.
 */
#include <pelorn/platform/ui/DataExchangeRules.h>

#include <cstdint>

#include <pelorn/platform/Text.h>

namespace pelorn::ui {
namespace {
// Digits with an optional sign; false for anything else or a value above `limit`.
bool ParseDecimal(std::u16string_view text, bool allowMinus, std::uint64_t limitPositive,
                  std::uint64_t limitNegative, long long& out) {
  std::u16string trimmed = pelorn::Trim(text);
  // A view into `trimmed`, which must therefore live as long as `t` is used.
  std::u16string_view t = trimmed;
  bool negative = false;
  if (!t.empty() && (t[0] == u'+' || t[0] == u'-')) {
    negative = t[0] == u'-';
    if (negative && !allowMinus) return false;
    t.remove_prefix(1);
  }
  // Catches blank text and a sign standing alone.
  if (t.empty()) return false;
  std::uint64_t magnitude = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return false;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - u'0');
    // Checked after each digit, so the magnitude stays small enough that the next multiplication
    // by 10 cannot overflow 64 bits. "2147483648" is refused as a positive int but passes after a
    // minus sign, where the limit is one higher.
    if (magnitude > (negative ? limitNegative : limitPositive)) return false;
  }
  out = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  return true;
}
}  // namespace

bool ParseExchangeInt(std::u16string_view text, int& value) {
  long long v = 0;
  if (!ParseDecimal(text, true, 2147483647ull, 2147483648ull, v)) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseExchangeUInt(std::u16string_view text, unsigned& value) {
  long long v = 0;
  // The negative limit of 0 is never used, since any minus sign, even in "-0", is refused first.
  if (!ParseDecimal(text, false, 4294967295ull, 0, v)) return false;
  value = static_cast<unsigned>(v);
  return true;
}
}  // namespace pelorn::ui
