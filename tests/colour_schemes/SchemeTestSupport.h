#pragma once
// Helpers of the colour scheme tests: the scheme folder and its files.
#include <string>
#include <utility>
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

// A fixture of tests/data/colour_schemes.
inline std::string SchemeFixture(const std::string& name) {
  return std::string(PELORN_TEST_DATA_DIR) + "/colour_schemes/" + name;
}

// `text` with every placeholder of `values` (such as "%ROOT%") replaced by its value.
inline std::string Substituted(std::string text,
                               const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : values) {
    for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
  }
  return text;
}

inline std::vector<std::u16string> Names(const CTermColorList& list) {
  std::vector<std::u16string> names;
  for (unsigned i = 0; i < list.GetCount(); ++i) names.push_back(list.GetName(i));
  return names;
}

}  // namespace pelorn::test
