#pragma once
// The service modules' hook for tests that check what a feature does when its module cannot
// be loaded. Not installed: hosts have no use for it.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// Makes the modules not loaded yet come from `folder` instead of the folder beside the
// library ("" restores it). A module already loaded stays loaded.
PELORN_API void SetServiceModuleFolderForTesting(const std::string& folder);

}  // namespace pelorn
