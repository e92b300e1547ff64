#pragma once
// The font enumeration's hook for tests that give each test its own font configuration (with
// FONTCONFIG_FILE) in one process. Not installed: hosts have no use for it.
#include <pelorn/platform/Export.h>

namespace pelorn {

// Drops the configuration built for the process, so that the next enumeration builds it
// again from the files named now, without waiting for the rescan interval.
PELORN_API void ForgetFontConfigurationForTesting();

}  // namespace pelorn
