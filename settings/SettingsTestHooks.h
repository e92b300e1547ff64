#pragma once
// The settings store's process-wide state, forgotten so that a test program that runs many
// tests in one process starts each test as a new process would. Not installed: hosts have no
// use for it.
#include <pelorn/platform/Export.h>

namespace pelorn {

// Forgets the data folder, the default log and script folders and the private stand-in
// folder; the next call computes them again. The
// pointers handed out before become invalid: for tests only, between tests.
PELORN_API void ForgetDataFolderForTesting();

// Makes the next Load the first of the process again (the one that writes the start-up
// summary).
PELORN_API void ForgetFirstLoadForTesting();

}  // namespace pelorn
