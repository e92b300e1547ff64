#pragma once
// The rules of the fixed-pitch font list: which pitch qualifies, which sizes a face offers.
// Pure functions, no font services.
#include <array>

#include <pelorn/platform/Export.h>

namespace pelorn {

// Point sizes offered for every scalable face.
inline constexpr std::array<int, 16> kScalableFontSizes{8,  9,  10, 11, 12, 14, 16, 18,
                                                         20, 22, 24, 26, 28, 36, 48, 72};
// Places for sizes in a size list; one more element holds the terminating zero.
inline constexpr int kMaxFontSizes = 64;

// 1 when a face with this pitch-and-family byte belongs in the list: fixed pitch declared,
// or (when `useVariablePitch`) fixed or variable pitch declared. Default pitch never does.
PELORN_API int QualifiesByPitch(unsigned char pitchAndFamily, int useVariablePitch);

// The point size of a bitmap strike: (cellHeight - internalLeading) * 72 / dpiY, rounded to
// the nearest whole number (halves away from zero). A dpi of 0 or less counts as 96.
PELORN_API int BitmapPointSize(int cellHeight, int internalLeading, int dpiY);

// Puts `size` in the first zero place of the first 64 places of `sizes` unless it is already
// there. 1 when the size is held (stored or present), 0 when all 64 places are taken.
PELORN_API int AddFontSize(int (&sizes)[kMaxFontSizes + 1], int size);

// Writes the 16 scalable sizes into the first 16 places.
PELORN_API void SetScalableFontSizes(int (&sizes)[kMaxFontSizes + 1]);

// Sorts the sizes before the first zero ascending.
PELORN_API void SortFontSizes(int (&sizes)[kMaxFontSizes + 1]);

}  // namespace pelorn
