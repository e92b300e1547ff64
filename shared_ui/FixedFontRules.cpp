/*
 * Judges faces by their pitch bits and keeps point sizes in caller-owned arrays, where the first
 * zero ends the list. An array must be zeroed before its first use with AddFontSize, since zero
 * marks a free place.
 */
#include <pelorn/shared_ui/FixedFontRules.h>

#include <pelorn/platform/FontCharset.h>

#include <algorithm>
#include <cstdint>

namespace pelorn {

int QualifiesByPitch(unsigned char pitchAndFamily, int useVariablePitch) {
  const unsigned mask = useVariablePitch ? (FIXED_PITCH | VARIABLE_PITCH) : FIXED_PITCH;
  return (pitchAndFamily & mask) ? 1 : 0;
}

int BitmapPointSize(int cellHeight, int internalLeading, int dpiY) {
  if (dpiY <= 0) dpiY = 96;
  // The product is formed in 64 bits. Cell height 16 less leading 3 at 96 dpi gives (936 + 48) /
  // 96 = 10.
  const int64_t product = static_cast<int64_t>(cellHeight - internalLeading) * 72;
  const int64_t half = dpiY / 2;
  return static_cast<int>(product >= 0 ? (product + half) / dpiY : -((-product + half) / dpiY));
}

int AddFontSize(int (&sizes)[kMaxFontSizes + 1], int size) {
  for (int i = 0; i < kMaxFontSizes; ++i) {
    if (sizes[i] == 0) {
      sizes[i] = size;
      return 1;
    }
    if (sizes[i] == size) return 1;
  }
  return 0;
}

void SetScalableFontSizes(int (&sizes)[kMaxFontSizes + 1]) {
  // Places from the seventeenth on are left as they were.
  std::copy(kScalableFontSizes.begin(), kScalableFontSizes.end(), sizes);
}

void SortFontSizes(int (&sizes)[kMaxFontSizes + 1]) {
  int* end = std::find(sizes, sizes + kMaxFontSizes, 0);
  std::sort(sizes, end);
}

}  // namespace pelorn
