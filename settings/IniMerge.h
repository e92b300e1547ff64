#pragma once
// Carrying the changes made to an ini content in memory over to another content.
#include <pelorn/platform/IniFile.h>

namespace pelorn {

// Sets in `target` every entry of `edited` that is absent from `base` or whose value differs
// there; entries that `edited` lacks are left alone in `target`.
void CopyChangedEntries(const CIniFile& base, const CIniFile& edited, CIniFile& target);

}  // namespace pelorn
