#pragma once
// One fixed-pitch face and the point sizes a font chooser offers for it.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/shared_ui/FixedFontRules.h>

class PELORN_API CFixedFontInfo {
 public:
  // Empty name, every size zero.
  CFixedFontInfo() = default;

  std::u16string m_strName;
  // Ascending point sizes from the first element on, then zeros; a zero ends the list.
  int m_nSizes[pelorn::kMaxFontSizes + 1] = {};
};
