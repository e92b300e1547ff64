#pragma once
// The one read-modify-write (UpdateFile) for callers that edit an ini file as a CIniFile: the
// options merge, the key map, the engine list, the scheme folder's info file, quick set
// upgrades, the ignore list.
#include <string>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/UpdateFile.h>

namespace pelorn {

// Under the file's lock: reads and parses the ini file at `path` (a damaged file is one that
// is not text; its reason says where), lets `change` edit it and replaces the file atomically
// with the result, by the rules given. `change` gets the file's content (empty for a missing
// file, or a damaged one under KeepCopyReplace) and returns a FileChange or a bool (true:
// write).
template <class Change>
FileUpdateResult UpdateIniFile(const std::u16string& path, Change&& change, OnMissing onMissing,
                               OnDamaged onDamaged) {
  return UpdateFile<CIniFile>(
      ToUtf8(path), ParseIniBytes, change,
      [](const CIniFile& ini) { return ini.Serialize(); }, onMissing, onDamaged);
}

}  // namespace pelorn
