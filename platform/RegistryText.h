#pragma once
// The registry editor's export text, parsed and formatted in memory (no I/O):
//
//   Windows Registry Editor Version 5.00        (or REGEDIT4)
//
//   [HKEY_CURRENT_USER\Software\Quintaro\Pelorn\8]
//   "Count"=dword:0000002a
//   "Name"="text with \\ and \" escaped"
//   @="the key's default value"
//   "Blob"=hex:4c,00,6f,\   (a line may continue on the next)
//     00
//   "Path"=hex(2):25,00,00,00                   (any other type as hex(N):)
//   "Gone"=-                                    (deletes the value when imported)
//   [-HKEY_CURRENT_USER\Software\Old]           (deletes the key when imported)
//
// Read in UTF-8 (with or without BOM) or UTF-16 with BOM, lines ended by CR LF, LF or a lone
// CR; lines starting with ";" or "#" are comments, anywhere. Written in UTF-8 in the version
// 5.00 form, with the line ends the text was read with; a text value that the quoted form
// cannot carry exactly (a line break, a NUL inside, no terminator, odd length) is written as
// hex(1):. Blanks inside a key line's brackets are dropped, and a path that then starts with
// "-" is a deletion, so every text that parses formats to text that parses back equal.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/TextDecoding.h>

namespace pelorn {

// One value. `data` holds the bytes as the registry keeps them: REG_SZ and REG_EXPAND_SZ as
// UTF-16 LE with a terminating NUL, REG_DWORD as 4 bytes little-endian.
struct RegistryTextValue {
  std::u16string name;  // empty: the default value ("@")
  unsigned type = 0;    // REG_SZ 1, REG_EXPAND_SZ 2, REG_BINARY 3, REG_DWORD 4, REG_MULTI_SZ 7, ...
  std::vector<unsigned char> data;
  bool deleted = false;  // "name"=-
};

struct RegistryTextKey {
  std::u16string path;  // full path with its root, e.g. HKEY_CURRENT_USER\Software\Quintaro
  std::vector<RegistryTextValue> values;
  bool deleted = false;  // [-path]
};

struct RegistryText {
  std::vector<RegistryTextKey> keys;  // in file order
  LineEnding lineEnding = LineEnding::Lf;  // as read; used by FormatRegistryText
};

// Parses export text. False on damaged input: `out` is then empty and `error` names the line
// and the fault ("line 7: hex digit expected"). A repeated key continues the first one.
PELORN_API bool ParseRegistryText(const std::string& bytes, RegistryText& out, std::string& error);
// The same, lenient for readers: a malformed value line (with its continuation lines) or key
// line (with its values) is left out and noted in `skipped` ("line 7: hex digit expected; the
// value is skipped"), and the rest is read. False only for a text that is no export at all
// (not text, no header). Time and memory are linear in the size of the text.
PELORN_API bool ParseRegistryText(const std::string& bytes, RegistryText& out, std::string& error,
                                  std::vector<std::string>* skipped);

// Formats as version 5.00 export text (UTF-8, LF); ParseRegistryText reads it back equal.
PELORN_API std::string FormatRegistryText(const RegistryText& text);

// The data of a text value: UTF-16 LE with the terminating NUL.
PELORN_API std::vector<unsigned char> RegistryStringData(const std::u16string& text);
// The text of REG_SZ-style data (up to the first NUL; an odd last byte is ignored).
PELORN_API std::u16string RegistryStringFromData(const std::vector<unsigned char>& data);

}  // namespace pelorn
