#pragma once
// The one read-modify-write (UpdateFile) for callers that edit an ini file as a CIniFile: the
// key map, the engine list, the scheme folder's info file, quick button set upgrades.
#include <functional>
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/UpdateFile.h>

namespace pelorn {

// Under the file's lock: reads and parses the ini file at `path`, lets `change` edit it and
// replaces the file atomically with the result, as UpdateFile does with the rules given. A
// damaged file is one that is not text (its reason says where).
PELORN_API FileUpdateResult UpdateIniFile(const std::u16string& path,
                                          const std::function<FileChange(CIniFile&)>& change,
                                          OnMissing onMissing, OnDamaged onDamaged);

}  // namespace pelorn
