#pragma once
// The rules of the options pages that need no window: how a typed lock time is read, how a
// typed session folder is cleaned, what a text editor's options must hold (pure).
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {
// A number read as the C library's wide-text conversion reads one: leading white space, an
// optional sign, then digits; anything else ends it ("5x" is 5, "x" is 0). Bounded to the
// range of int.
PELORN_API int LeadingNumber(const std::u16string& text);
// The session folder a typed text names: white space trimmed at both ends, then trailing "/"
// removed, except the root "/" itself.
PELORN_API std::u16string CleanSessionFolder(const std::u16string& text);
// Whether a text editor's command-line options name the file to open ("%FILEPATH").
PELORN_API bool HasFilePathToken(const std::u16string& options);
}  // namespace pelorn
