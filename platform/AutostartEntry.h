#pragma once
// "Start with the system": an XDG autostart entry, $XDG_CONFIG_HOME/autostart/pelorn.desktop,
// that starts the running program when the user logs in.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {
// One argument of a desktop entry's Exec key, quoted by the desktop-entry rules: plain when
// it holds no reserved character, else in double quotes with " ` $ and \ escaped; "%" is
// always written "%%" (it would start a field code).
PELORN_API std::string QuoteDesktopExecArgument(const std::string& argument);
// The text of the autostart entry that starts `programPath` (pure).
PELORN_API std::string FormatAutostartEntry(const std::string& programPath);
// $XDG_CONFIG_HOME (or ~/.config) + "/autostart/pelorn.desktop"; empty without either.
PELORN_API std::string AutostartEntryPath();
// The path of the running program (/proc/self/exe); empty when it cannot be had.
PELORN_API std::string RunningProgramPath();
// Writes the entry for `programPath` atomically (the folder made when missing). False (and
// any old entry untouched) on failure, with the reason in `why` when given: a path that is
// not UTF-8 text cannot be held by a desktop entry and is refused.
PELORN_API bool WriteAutostartEntry(const std::string& programPath, std::string* why = nullptr);
// Removes the entry; true when it is gone (also when there was none).
PELORN_API bool RemoveAutostartEntry();
}  // namespace pelorn
