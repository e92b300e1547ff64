#pragma once
// Where scheme files live and the file operations the scheme list makes on them.
// Internal to the library.
#include <string>

#include <pelorn/colour_schemes/SchemeName.h>

namespace pelorn {

// The scheme folder (created when missing).
std::u16string SchemeFolderPath();
// The scheme file of `name` into `path`; 0 (and `path` empty) when the name is not safe.
int SchemeFilePath(const std::u16string& name, std::u16string& path);
// "ColorInfo.ini" in the scheme folder.
std::u16string SchemeInfoPath();

// Copies a file; fails (0) when `target` exists already. A partly written target is removed.
int CopyFileNoReplace(const std::u16string& source, const std::u16string& target);
// Renames a file; fails (0) when `target` exists already or the rename fails.
int MoveFileNoReplace(const std::u16string& source, const std::u16string& target);
// Removes a file; 0 when it could not be removed (or was not there).
int RemoveFile(const std::u16string& path);

}  // namespace pelorn
