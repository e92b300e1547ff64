#pragma once
// The index of a multi-scheme export file (".pcs"): section "Names" with "count" and
// "name0", "name1", ... naming the schemes, each held in a section of its own name.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

class CIniFile;

namespace pelorn {

// The non-empty names "name0" .. "name<count-1>" in index order (an empty or missing name is
// left out). The work is bounded by the keys the file holds, not by its "count".
PELORN_API std::vector<std::u16string> ReadExportNames(const CIniFile& ini);

// Writes "count" and one "name<i>" per name into section "Names", and the mark of this
// library's exports ("Exporter" = "PelornLib"), which readers of the index pass over.
PELORN_API void WriteExportNames(CIniFile& ini, const std::vector<std::u16string>& names);
// Whether the file is an export this library wrote (it bears the mark): only such a file is
// replaced by another export without asking.
PELORN_API bool IsOwnExportFile(const CIniFile& ini);

}  // namespace pelorn
