#pragma once
// The settings folders' hook for tests that run one after another in one process. Not
// installed: hosts have no use for it.
#include <pelorn/platform/Export.h>

namespace pelorn {

// Forgets every folder verdict (and which refusals were said), so that the next request judges
// each folder again as a new process would.
PELORN_API void ForgetSettingsFolderVerdictsForTesting();

}  // namespace pelorn
