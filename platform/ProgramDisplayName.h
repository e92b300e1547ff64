#pragma once
// The name a person knows a program by: the Name of the desktop entry that starts it, else
// the program file's base name.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {
// The whole base name of a path ("/usr/bin/nvim.appimage" gives "nvim.appimage"; pure).
PELORN_API std::u16string ProgramBaseName(const std::u16string& programPath);
// The localised Name of the first desktop entry (applications folders of $XDG_DATA_HOME, then
// $XDG_DATA_DIRS) whose Exec or TryExec starts the same file as `programPath`; else
// ProgramBaseName.
PELORN_API std::u16string ProgramDisplayName(const std::u16string& programPath);
}  // namespace pelorn
