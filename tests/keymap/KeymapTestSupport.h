#pragma once
// Shared by the key map tests: the key map file of the private test home.
#include <string>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "support/TestEnvironment.h"

namespace pelorn::test {

inline std::string KeymapPath() {
  std::u16string path;
  AfxGetCustomKeyMapFilePath(path);
  return ToUtf8(path);
}

inline void WriteKeymap(const std::string& content) { WriteTextFile(KeymapPath(), content); }

// Copies fixture tests/data/keymap/<name> to the key map file.
inline void InstallKeymapFixture(const std::string& name) {
  WriteKeymap(ReadTextFile(std::string(PELORN_TEST_DATA_DIR) + "/keymap/" + name));
}

}  // namespace pelorn::test
