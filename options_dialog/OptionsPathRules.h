#pragma once
// The path rules of the General and Log pages, without widgets (Linux paths: "/" separates
// folders, and names that differ in letter case are different files).
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {
// How the auto-start list shows `path`: relative to `folder` when it lies inside it (the cut
// falls at a folder separator, so "/s/Sessions-old/a" is not inside "/s/Sessions"), else the
// full path.
PELORN_API std::u16string AutoStartDisplayText(const std::u16string& path,
                                               const std::u16string& folder);
// The file name part of a path: what follows its last "/" (all of it when there is none).
PELORN_API std::u16string FileNamePart(const std::u16string& path);
// A folder text as the options sheet stores it: trimmed, without trailing "/" (a lone "/"
// stays).
PELORN_API std::u16string StoredFolderText(const std::u16string& text);
// Whether a folder text, as the sheet stores it, names the default folder (the library's own
// place, which it may make); an empty default names no folder.
PELORN_API bool NamesDefaultFolder(const std::u16string& text, const std::u16string& defaultFolder);
// The characters that the folder and file boxes of the options pages drop as they are typed.
PELORN_API bool IsDroppedPathChar(char16_t ch);
}  // namespace pelorn
