#pragma once
// The stand-in for the user data path when none can be had: a folder of this user alone under
// the system temp folder, never a folder that other users share or could have planted.
#include <string>

namespace pelorn {

// "<temp>/pelorn-<uid>" when it exists (or can be made) as a real folder owned by this user
// with no access for others; otherwise a fresh folder made by mkdtemp beside it. <temp> is
// $TMPDIR when it names an absolute folder, else "/tmp". Empty when nothing private can be made.
std::u16string PrivateTempFolder();

}  // namespace pelorn
