#pragma once
// Internal: keeping the keyboard focus where the user works. Disabling the focused control
// moves the focus to the control the user works on (the list before a row of buttons), and
// gives it back when the control is enabled again at once; a page shows with its first
// control focused; the button row of a window comes last in its tab order.
#include <QWidget>

#include <pelorn/platform/Export.h>

namespace pelorn::ui::detail {
// True when `widget` takes the focus with the Tab key and can have it now.
PELORN_API bool TakesTabFocus(const QWidget* widget);
// Call before `control` is disabled: when it (or a control in it) has its window's focus,
// the focus moves to the nearest usable control before it that is not a push button (the
// list a row of buttons acts on), else the nearest one after it.
void ParkFocusBeforeDisable(QWidget* control);
// Call after `control` is enabled: when disabling it parked the focus a moment ago (in the
// same round of the event loop) and the focus is still there, `control` takes it back, so
// a selection update that disables a button for a moment does not move the focus.
void ReturnParkedFocus(QWidget* control);
// The first control in `root` that takes the Tab focus, in tab order; null when none.
PELORN_API QWidget* FirstTabControl(QWidget* root);
// Where the focus goes when `root` (a dialog or page) shows: its first input control in tab
// order, never a push or tool button (a stray Enter there would act at once); the first
// control when there is nothing else; null when none.
PELORN_API QWidget* InitialFocusControl(QWidget* root);
// Moves the buttons of the button row of `window` to the end of its tab order (controls
// made after the row, such as the pages of a sheet, would otherwise follow it).
void MoveButtonRowLast(QWidget* window);
}  // namespace pelorn::ui::detail
