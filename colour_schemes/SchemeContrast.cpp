/*
 * Rates how well a scheme's colours stand out from its background. Each colour's channels are made
 * linear and weighted into a luminance, two luminances give a ratio, and the ratio gives a grade;
 * the scheme check runs this chain for every slot but the background.
 */
#include <pelorn/colour_schemes/SchemeContrast.h>

#include <algorithm>
#include <cmath>

namespace pelorn {
namespace {

double LinearChannel(unsigned byte) {
  const double c = byte / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(unsigned colour) {
  return 0.2126 * LinearChannel(colour & 0xff) + 0.7152 * LinearChannel((colour >> 8) & 0xff) +
         0.0722 * LinearChannel((colour >> 16) & 0xff);
}

double ContrastRatio(unsigned a, unsigned b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // Taking max and min makes argument order irrelevant, and the 0.05 keeps the divisor above zero
  // for black: white on black is 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastGrade GradeContrast(double ratio) {
  if (ratio < 3.0) return ContrastGrade::HardToRead;
  if (ratio < 4.5) return ContrastGrade::Low;
  return ContrastGrade::Good;
}

std::vector<SlotContrast> CheckSchemeContrast(const CTermColors& scheme) {
  const ColorSlots slots = scheme.GetSlots();
  std::vector<SlotContrast> rows;
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    if (slot == kBackgroundSlot) continue;
    const double ratio = ContrastRatio(slots[slot], slots[kBackgroundSlot]);
    rows.push_back({slot, slots[slot], ratio, GradeContrast(ratio)});
  }
  return rows;
}

}  // namespace pelorn
