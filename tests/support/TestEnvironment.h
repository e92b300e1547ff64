#pragma once
// Every test process runs with a private HOME and XDG folders, so no test touches the real
// home and every process-wide cache starts fresh.
#include <string>

namespace pelorn::test {
// The private root folder of this test process (HOME is <root>/home).
const std::string& TestRoot();
// Sets HOME, XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_STATE_HOME, XDG_DATA_HOME and
// XDG_CACHE_HOME below a new private folder. Called by the test main before any test.
void SetUpPrivateEnvironment();
// Removes everything below the private folder and makes its XDG folders again: the next test
// starts from no settings, also when a whole test program runs in one process.
void ResetPrivateEnvironment();
// Has GoogleTest, before every test, make the environment variables again as they were when
// the tests began, call ResetPrivateEnvironment and have the library forget what it computes
// once for the process (the data folder, the first Load). Called by the test mains.
void ResetBeforeEveryTest();
// Removes the private folder (kept when PELORN_KEEP_TEST_HOME is set).
void TearDownPrivateEnvironment();
// Writes a file (creating its folders); returns the path.
std::string WriteTextFile(const std::string& path, const std::string& content);
std::string ReadTextFile(const std::string& path);
}  // namespace pelorn::test
