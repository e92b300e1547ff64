#pragma once
// The import dialog's hook for tests that run one after another in one process. Not
// installed: hosts have no use for it.
#include <pelorn/platform/Export.h>

namespace pelorn {

// Forgets the last choice made in the dialog: the next dialog starts as in a new process,
// with "import under a new name".
PELORN_API void ForgetLastSchemeImportChoiceForTesting();

}  // namespace pelorn
