#pragma once
// How readable a scheme is: the contrast ratio of its text, bold text and palette colours
// against its background, by the WCAG 2 definition (relative luminance of sRGB colours).
// Text needs 4.5:1 to read comfortably; under 3:1 it is hard to read.
#include <vector>

#include <pelorn/colour_schemes/TermColors.h>
#include <pelorn/platform/Export.h>

namespace pelorn {

// The relative luminance of a 0x00BBGGRR colour: 0 for black to 1 for white.
PELORN_API double RelativeLuminance(unsigned colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours to 21 for black and white.
PELORN_API double ContrastRatio(unsigned a, unsigned b);

enum class ContrastGrade {
  Good,        // 4.5:1 or more
  Low,         // under 4.5:1
  HardToRead,  // under 3:1
};
PELORN_API ContrastGrade GradeContrast(double ratio);

struct SlotContrast {
  int slot;        // ColorKeys.h: the text, bold text or a palette slot
  unsigned colour;
  double ratio;    // against the scheme's background
  ContrastGrade grade;
};

// The text and bold text colours, then the 16 palette colours, each against the background.
PELORN_API std::vector<SlotContrast> CheckSchemeContrast(const CTermColors& scheme);

}  // namespace pelorn
