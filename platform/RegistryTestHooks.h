#pragma once
// The registry's hook for tests that run one after another in one process. Not installed:
// hosts have no use for it.
#include <pelorn/platform/Export.h>

namespace pelorn {

// Forgets which faults of hive files were logged, so that a test reading a damaged hive sees
// its lines logged as a new process would.
PELORN_API void ForgetHiveReportsForTesting();

}  // namespace pelorn
