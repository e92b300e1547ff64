#pragma once
// The nine colour schemes built into the product: name, version text (the scheme-folder
// version in which each first appeared) and colours.
#include <pelorn/platform/Export.h>

namespace pelorn {

inline constexpr unsigned kBuiltinSchemeCount = 9;

// The built-in scheme's name ("New White", ... "XTerm"). An index of 9 or more is read as 0.
PELORN_API const char16_t* BuiltinSchemeName(unsigned index);
// Its version text: "6.0" for "New White" and "New Black", "5.0" for the others.
PELORN_API const char16_t* BuiltinSchemeVersion(unsigned index);
// Its colour (0x00BBGGRR) in a slot of ColorKeys.h; 0 for a slot outside 0 to 18.
PELORN_API unsigned int BuiltinSchemeColor(unsigned index, int slot);

}  // namespace pelorn
