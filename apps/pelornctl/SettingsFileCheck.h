#pragma once
// The check every command makes before it reads or writes a settings file of the user.
#include <string>
#include <vector>

namespace pelornctl {

// Throws CommandFailure (exit 2) when the file at `path` exists but cannot be read or is not
// a text file (the library would read it as empty and a write would be refused): a command
// must not report defaults for it or fail later with a stray system message. A missing file
// passes (the defaults apply).
void RequireTextFileOrNone(const std::string& path);

// The bytes a check command reads: of `fileArgument` when given (missing: CommandFailure "no
// such file"), else of `defaultPath`, whose absence is said as "no WHAT at PATH (the defaults
// apply)" and gives false. A file that cannot be read is a CommandFailure with the reason.
bool ReadFileToCheck(const std::string& fileArgument, const std::string& defaultPath,
                     const std::string& what, std::string& bytes);

// The entries of `folder` named "*.<extension>" that are not regular files (a FIFO, a
// folder, a device): the library's folder listing passes over them without a word.
std::vector<std::string> NonRegularEntries(const std::u16string& folder,
                                           const std::string& extension);

}  // namespace pelornctl
