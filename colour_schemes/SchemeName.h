#pragma once
// Which scheme names can be scheme files: a scheme's name is also the name of its file in the
// scheme folder, so a name from an imported file, the registry or a caller must not lead
// anywhere else.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// 1 when `name` can name a scheme file that stays inside the scheme folder and is listed
// by it: not empty, not beginning with "." (a hidden file, which the folder listing skips,
// so the scheme would vanish at the next Refresh), no "/" and no NUL, and short enough for
// a file name with ".scs".
PELORN_API int IsSafeSchemeName(const std::u16string& name);
// 1 when a new scheme may take `name` (a rename, an import, the import dialog): a safe name
// without a control character (C0, DEL, C1) or a bidirectional override or isolate
// (U+202A-U+202E, U+2066-U+2069), which would show the name as another or reordered. Files
// of such names that exist already are still read and listed.
PELORN_API int IsNewSchemeName(const std::u16string& name);

}  // namespace pelorn
