#pragma once
// The natural order of file names: runs of digits compare by value (file2 before file10),
// letters without regard to case, white space skipped. A pure function on UTF-16 code units.
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn {
// -1, 0 or +1. A run of digits that starts with "0" on either side is compared digit by digit
// from the left (as a fraction would be), any other pair of runs by value; white space before
// each step is skipped; other characters compare as their upper-case code units.
PELORN_API int CompareNatural(std::u16string_view a, std::u16string_view b);
}  // namespace pelorn
