#pragma once
// How many new schemes one import may create: a file naming thousands of schemes would
// otherwise fill the scheme folder (and the scheme menus) before anyone could stop it.
#include <pelorn/platform/Export.h>

namespace pelorn {

inline constexpr unsigned kDefaultMaxImportedSchemes = 1000;

// The most new scheme files one import creates (kDefaultMaxImportedSchemes until set); the
// schemes after them are not imported, and the import logs how many were left out.
PELORN_API unsigned MaxImportedSchemes();
// Sets it for the process (0 stands for the default).
PELORN_API void SetMaxImportedSchemes(unsigned most);

}  // namespace pelorn
