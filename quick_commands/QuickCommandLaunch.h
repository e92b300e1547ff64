#pragma once
// Starting the application of a quick command (launch application): the program and its
// parameters as an argument vector, started through the launcher, never through a shell, so
// no character of a path or parameter can run anything else.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

class CQuickCommand;

namespace pelorn {
// The argument vector of a launch application command: its program, then its parameters split
// with shell-like quoting (nothing expanded). False, and `argv` empty, for another kind, an
// empty program or parameters with unbalanced quotes.
PELORN_API bool QuickCommandArguments(const CQuickCommand& command, std::vector<std::u16string>& argv);
// Starts the application of a launch application command, detached. 1 when it started; 0 when
// QuickCommandArguments refuses the command or the program could not start.
PELORN_API int LaunchQuickCommand(const CQuickCommand& command);
}  // namespace pelorn
