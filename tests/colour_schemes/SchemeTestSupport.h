#pragma once
// Helpers of the colour scheme tests: the scheme folder and its files.
#include <string>
#include <vector>

#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "support/TestEnvironment.h"

namespace pelorn::test {

inline std::string SchemeFolder() {
  std::u16string folder;
  AfxGetColorSchemePath(folder, nullptr);
  return ToUtf8(folder);
}

inline std::string SchemeFile(const std::string& name) {
  return SchemeFolder() + "/" + name + ".scs";
}

// Writes the scheme folder's ColorInfo.ini with that version.
inline void WriteFolderVersion(const std::string& version) {
  WriteTextFile(SchemeFolder() + "/ColorInfo.ini", "[Info]\nVersion=" + version + "\n");
}

inline std::vector<std::u16string> Names(const CTermColorList& list) {
  std::vector<std::u16string> names;
  for (unsigned i = 0; i < list.GetCount(); ++i) names.push_back(list.GetName(i));
  return names;
}

}  // namespace pelorn::test
