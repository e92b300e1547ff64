#pragma once
// Per-product places: the user data path, the session folder and the installed program.
#include <string>

#include <pelorn/platform/Export.h>

// The user data path: the config home of XdgBaseDirectories.h ($XDG_CONFIG_HOME when absolute,
// else $HOME/.config). 0 when there is none (no absolute HOME either; then `out` is emptied).
PELORN_API int ZrGetUserDataPath(std::u16string& out);
// The product's session folder: the "SessionPath" value under the product key when set,
// else the default below.
PELORN_API void AfxGetSessionPath(std::u16string& out, const std::u16string& product);
// The default session folder: user data path + "/" + product + "/Sessions".
PELORN_API void AfxGetDefaultSessionPath(std::u16string& out, const std::u16string& product);
// Moves the contents of the current session folder into `newFolder` (created if missing) and
// records it as the session folder. Nonzero when moved; on failure nothing is recorded.
PELORN_API int ChangeSessionPath(const std::u16string& newFolder, const std::u16string& product,
                                 void* ownerWindow);
// The installed host program: the "ProgramPath" value under the product key. 0 when unset.
PELORN_API int GetProductPath(const std::u16string& product, std::u16string& out);
// Records the installed host program (written by the installer or the host).
PELORN_API int SetProductPath(const std::u16string& product, const std::u16string& path);
