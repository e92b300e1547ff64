#pragma once
// Where scheme files live and the file operations the scheme list makes on them.
// Internal to the library.
#include <string>
#include <string_view>

#include <pelorn/colour_schemes/SchemeName.h>

class CIniFile;
class CTermColors;

namespace pelorn {

// The scheme folder (created when missing).
std::u16string SchemeFolderPath();
// The scheme file of `name` into `path`; 0 (and `path` empty) when the name is not safe.
int SchemeFilePath(const std::u16string& name, std::u16string& path);
// The same in a scheme folder already found (SchemeFolderPath), so that reading a whole
// folder makes and checks the folder once, not once a file.
int SchemeFilePathIn(const std::u16string& folder, const std::u16string& name, std::u16string& path);
// "ColorInfo.ini" in the scheme folder.
std::u16string SchemeInfoPath();

enum class CreateResult { Created, Exists, Failed };

// Creates `target` holding `bytes`, never over a file of that name: the bytes go to a
// temporary file beside it, which is then moved into place only if the name is free, so
// two processes never both get one name and a killed writer leaves no partial file.
CreateResult CreateFileNoReplace(const std::u16string& target, std::string_view bytes);
// Copies a regular file the same way; fails (0) when `target` exists already or `source`
// cannot be read in full.
int CopyFileNoReplace(const std::u16string& source, const std::u16string& target);
// Renames a file; fails (0) when `target` exists already or the rename fails.
int MoveFileNoReplace(const std::u16string& source, const std::u16string& target);
// Replaces the scheme file at `path` with `content` atomically, under the file's lock; a file
// there that cannot be read as text is left as it is (false). False when the write fails.
bool ReplaceSchemeFile(const std::u16string& path, const CIniFile& content);
// The scheme file of `colors` (section "Color Scheme", the 19 keys in order).
CIniFile SchemeFileContent(const CTermColors& colors);
// Creates the scheme file of `name` with the colours of `colors`, never over an existing file
// (Exists: the name is taken on disk, whether or not the list holds it).
CreateResult CreateSchemeFile(const std::u16string& name, const CTermColors& colors);

// Sets "Info"/"Version" of the folder's "ColorInfo.ini" to `version` in a locked update that
// keeps whatever else it holds; an existing file is first kept once as "ColorInfo.ini.bak".
// A file there that cannot be read as text is left as it is (false).
bool StampSchemeFolderVersion(const std::u16string& version);

// Removes a file; 1 when it is gone afterwards (removed now, or not there).
int RemoveFileIfPresent(const std::u16string& path);

}  // namespace pelorn
