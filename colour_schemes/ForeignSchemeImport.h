#pragma once
// Importing a file of a foreign scheme format into the scheme list, with the list's conflict
// handling (the prompt decides about names already taken).
#include <string>

#include <pelorn/colour_schemes/ForeignSchemes.h>
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/Export.h>

namespace pelorn {

// Reads `path` in `format` (Detect: told by the content) and imports its schemes into
// `list`. The number imported, `name` as CTermColorList::ImportSchemes sets it. A file that
// is refused imports nothing: the result is -1 and `error` holds the one-line reason.
PELORN_API int ImportForeignSchemeFile(CTermColorList& list, const std::u16string& path,
                                       SchemeFormat format, std::u16string& name,
                                       SchemeImportPrompt& prompt, std::string& error);

// 1 when the path ends in the scheme list's own extensions ("scs" or "pcs"), which
// CTermColorList::Import reads; foreign files are read by ImportForeignSchemeFile.
PELORN_API int IsOwnSchemeFilePath(const std::u16string& path);

}  // namespace pelorn
