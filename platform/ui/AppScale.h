#pragma once
// Display scaling of sizes given in 96-dpi pixels, from the screen's logical resolution.
#include <pelorn/platform/Export.h>

namespace pelorn::ui {
// The scale of a logical resolution (96 dpi is 1.0); 1.0 for a resolution that is not
// positive.
PELORN_API double ScaleForDpi(double logicalDpi);
// `size` scaled and rounded to the nearest pixel (at least 1 for a positive size).
PELORN_API int ScaleSize(int size, double scale);
}  // namespace pelorn::ui

// The scale factor of the primary screen (1.0 without a screen).
PELORN_API double GetAppScale();
// A 96-dpi size in pixels of the primary screen.
PELORN_API int GetAppScaleSize(int size);
