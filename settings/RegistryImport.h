#pragma once
// Importing a registry editor export into the user hive: only the keys of this maker's
// software ("HKEY_CURRENT_USER\Software\Quintaro\..."), everything else left out and listed.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/RegistryText.h>

namespace pelorn {

// The keys an import may touch lie under this key.
inline constexpr char16_t kImportableRoot[] = u"HKEY_CURRENT_USER\\Software\\Quintaro";

struct RegistryImportReport {
  int keys = 0;       // keys of the export that were taken (set, or deleted by "[-...]")
  int values = 0;     // values set
  int deletions = 0;  // keys and values removed by "[-...]" and "name"=-
  std::vector<std::u16string> skipped;  // keys of the export left out, in file order
};

// Parses an export file: "Windows Registry Editor Version 5.00" in UTF-16 with BOM or UTF-8,
// or "REGEDIT4" in 8-bit text (UTF-8, or else the Western code page 1252, whose 8-bit hex(2)
// and hex(7) data become UTF-16 as the registry keeps them). False on a damaged or foreign
// file, with `error` naming the fault ("line 7: hex digit expected").
PELORN_API bool ReadRegistryExport(const std::string& bytes, RegistryText& out, std::string& error);

// Applies the importable keys of `export` to `hive` (pure; no I/O): values are added or
// replaced, "[-key]" removes the key with its subkeys, "name"=- removes the value.
PELORN_API RegistryImportReport ApplyRegistryImport(const RegistryText& exportText,
                                                    RegistryText& hive);

// Applies the export to the user hive in one locked, atomic write. False, with the hive left as
// it was and `error` set, when the hive cannot be read, parsed or written.
PELORN_API bool ImportIntoUserHive(const RegistryText& exportText, RegistryImportReport& report,
                                   std::string& error);

}  // namespace pelorn
