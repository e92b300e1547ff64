#pragma once
// What a quick command (or a key bound to an action) does in the demo: text is "sent" into the
// terminal area, a program is started through the launcher, a script and a text file are
// shown as the host would hand them on, a menu command runs as if chosen from the menu.
#include <QString>
#include <functional>

class CQuickCommand;

namespace pelorn::demo {

class TerminalView;

// One line saying what the command does ("Send text: ls -l", "Start program: gedit
// notes.txt"), for tooltips and the status bar.
QString DescribeQuickCommand(const CQuickCommand& command);

// Runs `command`: sends into `terminal`, starts a program through the launcher, or calls
// `runMenuCommand` with a menu command's identifier. Returns what the status bar shows.
QString RunQuickCommand(const CQuickCommand& command, TerminalView& terminal,
                        const std::function<void(unsigned)>& runMenuCommand);

}  // namespace pelorn::demo
