#pragma once
// The stand-in for the user data path when none can be had: a folder of this user alone under
// the system temp folder, never a folder that other users share or could have planted.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// "<temp>/pelorn-<uid>" when it exists (or can be made) as a real folder owned by this user
// with no access for others; otherwise a fresh folder made by mkdtemp beside it. <temp> is
// $TMPDIR when it names an absolute folder, else "/tmp". Empty when nothing private can be made.
PELORN_API std::u16string PrivateTempFolder();

// "<private temp folder>/<name>" (not created), or empty when no private folder can be made.
PELORN_API std::u16string PrivateTempFolderFor(const std::u16string& name);

}  // namespace pelorn
