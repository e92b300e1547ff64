#pragma once
// The service modules' hook for tests that check what a feature does when its module cannot
// be loaded. Not installed: hosts have no use for it.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// Makes the modules come from `folder` instead of the folder beside the library ("" restores
// it): each is loaded afresh from there at its next use, so that one test process can try
// several folders. A function already looked up keeps its address (no module is unloaded).
PELORN_API void SetServiceModuleFolderForTesting(const std::string& folder);

}  // namespace pelorn
