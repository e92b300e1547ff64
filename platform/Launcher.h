#pragma once
// Opening documents, folders and addresses, starting programs and opening help. Nothing here
// runs a shell: command-line texts are split into an argument vector first.
#include <functional>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {
// Splits a command-line text with shell-like quoting rules ("...", '...', backslash) into
// arguments; false (and `argv` empty) for unbalanced quotes. Nothing is expanded, and "#"
// starts no comment.
PELORN_API bool SplitCommandLine(const std::u16string& text, std::vector<std::u16string>& argv);
// Starts a program with these arguments, detached; 1 when it started.
PELORN_API int StartProgram(const std::vector<std::u16string>& argv,
                            const std::u16string& workingFolder = u"");
// Opens a document, folder or address with the desktop's handler (xdg-open). 1 when started.
PELORN_API int ShellOpen(const std::u16string& target);

// What the launcher does, replaceable so that tests record instead of starting programs.
using LaunchHandler = std::function<int(const std::vector<std::u16string>& argv,
                                        const std::u16string& workingFolder)>;
PELORN_API LaunchHandler SetLaunchHandler(LaunchHandler handler);
}  // namespace pelorn

// Opens the help topic of a product's help section (a local HTML help tree or the address set
// for it; see docs). 1 when opened.
PELORN_API int ZrOpenHelpFile(const std::u16string& product, const std::u16string& section,
                              const std::u16string& topic);
