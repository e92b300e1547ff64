#pragma once
// The data folder that holds every settings file of the application, and one function per
// standard location inside it, so that no caller builds these paths itself. Paths use "/".
#include <string>

#include <pelorn/platform/Export.h>

// The data folder: the user data path followed by "/Pelorn", computed and created (with its
// parents) on the first call, then kept for the life of the process. When no user data path
// can be had, a private per-user folder under the system temp folder takes its place. The
// buffer is the library's and stays valid until the process ends; it never fails.
PELORN_API const char16_t* AfxGetDataFolderPath();
// The data folder followed by "/Logs"; the folder is created (one level) on every call when
// missing. The buffer is the library's, valid for the life of the process.
PELORN_API const char16_t* AfxGetDefaultLogFolderPath();
// The data folder followed by "/Scripts"; created like the log folder.
PELORN_API const char16_t* AfxGetDefaultScriptFolderPath();

// out = the colour scheme folder (created when missing), or with a scheme name the file
// "<folder>/<name>.scs". The name is not checked against existing files.
PELORN_API void AfxGetColorSchemePath(std::u16string& out, const char16_t* name = nullptr);
// out = the quick button folder (created when missing), or with a set name "<folder>/<name>.qbl".
PELORN_API void AfxGetQuickButtonPath(std::u16string& out, const char16_t* name = nullptr);
// out = the custom key map file of the data folder; nothing is created.
PELORN_API void AfxGetCustomKeyMapFilePath(std::u16string& out);
// out = the alias file of the data folder; nothing is created.
PELORN_API void AfxGetAliasFilePath(std::u16string& out);
// out = the session folder of the product, created (one level) when missing.
PELORN_API void AfxGetProfileFolderPath(std::u16string& out);
// out = the full path of a session file in the session folder, ".pln" appended unless the name
// already ends with it (in any case). Returns nonzero when that file exists.
PELORN_API int AfxGetProfilePath(const std::u16string& name, std::u16string& out);

// Opens a help topic of the product's help; failures are not reported.
PELORN_API void AfxOpenHtmlHelp(const std::u16string& section, const std::u16string& topic);
// Starts the installed main program with these command-line arguments (split into an argument
// vector with shell-like quoting; no shell runs them). Nothing happens when the program is not
// installed or the arguments have unbalanced quotes.
PELORN_API void ExecutePelorn(const std::u16string& arguments);
