#pragma once
// The check every command makes before it reads or writes a settings file of the user.
#include <string>

namespace pelornctl {

// Throws CommandFailure (exit 2) when the file at `path` exists but cannot be read or is not
// a text file (the library would read it as empty and a write would be refused): a command
// must not report defaults for it or fail later with a stray system message. A missing file
// passes (the defaults apply).
void RequireTextFileOrNone(const std::string& path);

}  // namespace pelornctl
