#pragma once
// The file store's hook for tests that stop a writer at its most fragile moment. Not
// installed: hosts have no use for it.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// Called by WriteFileAtomically after the temporary file is written and flushed, just before
// the rename, with the temporary file's path (null: no hook).
using BeforeRenameHook = void (*)(const std::string& temporaryPath);
PELORN_API void SetBeforeRenameHookForTesting(BeforeRenameHook hook);

}  // namespace pelorn
