#pragma once
// The application's idle processing: what runs when the event loop has nothing to do while
// a modal dialog or sheet is open (command-state updates of the host). The host installs it.
#include <functional>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui {
// Receives the idle count; returns TRUE while it wants more idle time.
using IdleHandler = std::function<BOOL(LONG count)>;
// Installs the handler; returns the previous one (empty: nothing runs).
PELORN_API IdleHandler SetIdleHandler(IdleHandler handler);
// Runs the idle processing once; FALSE when no handler is installed.
PELORN_API BOOL RunAppIdle(LONG count);
}  // namespace pelorn::ui
