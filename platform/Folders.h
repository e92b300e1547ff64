#pragma once
// Files, folders and path text. Paths use "/" as separator.
#include <string>

#include <pelorn/platform/Export.h>

// 1 when the folder exists afterwards. Creates one level only (mode 0700).
PELORN_API int EnsureFolderExist(const std::u16string& folder);
// Creates the folder with all missing parents (mode 0700); 1 when it exists afterwards.
PELORN_API int EnsureFolderExistRecursive(const std::u16string& folder);
PELORN_API int DoesFileExist(const std::u16string& path);    // a regular file
PELORN_API int DoesFolderExist(const std::u16string& path);  // a directory
// Creates an empty file (truncating nothing that exists); 1 when it exists afterwards.
PELORN_API int CreateEmptyFile(const std::u16string& path);
// Copies the files (and sub-folders) of `source` into `target`, which must exist;
// files already in `target` are replaced. 1 when everything was copied; 0 (nothing copied)
// when `target` is `source` or lies inside it.
PELORN_API int CopyFolder(const std::u16string& source, const std::u16string& target);

// Called with each file's bare name (with extension) and the caller's context; returning 0
// stops the enumeration.
using EnumFileCallback = int (*)(const std::u16string& name, void* context);
// Calls back for each regular file of `folder` whose extension (without the dot) equals
// `extension` exactly (case-sensitive; empty: every file), in name order. Hidden files (name
// beginning with ".", such as the library's own lock files) are skipped. Returns the number
// of files passed to the callback.
PELORN_API int EnumFile(const std::u16string& folder, const std::u16string& extension,
                        EnumFileCallback callback, void* context);

// Joins `name` to `path` with exactly one "/" between them.
PELORN_API void AppendPath(std::u16string& path, const std::u16string& name);
// toAbsolute 1: a relative `path` becomes absolute under `base` (an absolute one stays).
// toAbsolute 0: a `path` inside `base` becomes relative to it (one outside stays absolute).
PELORN_API void AfxConvertPath(std::u16string& path, const std::u16string& base, int toAbsolute);
// Expands environment variables in place: $NAME, ${NAME}, %NAME% and a leading "~/".
// Unknown variables are left as written.
PELORN_API void ChangePathWithEnv(std::u16string& path);
// Normalises `path` in place to an absolute folder path. create 1: a missing folder is created
// (with parents). 1 when the text names a usable folder afterwards.
PELORN_API int AfxGetValidFolderPath(std::u16string& path, int create);
// 1 when `name` can be the name of a file: not empty, not "." or "..", no "/" and no NUL, at
// most 255 bytes in UTF-8.
PELORN_API int IsValidFileName(const std::u16string& name);
// Adjusts a (remote) file name in place so that it can be used locally: characters that a
// local name cannot hold are replaced by "_".
PELORN_API void ZrSmartFileRename(std::u16string& name);
