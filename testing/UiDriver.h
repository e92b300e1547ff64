#pragma once
// Drives windows as a person does: find a control by its identifier, type into it, click
// it, press keys, choose entries, switch pages, and act inside a modal loop.
#include <QWidget>
#include <functional>
#include <string>

namespace pelorn::test {
// Runs `steps` with the next modal window once it is open (the window that opens after
// this call). A window that does not open within a few seconds fails the test, and every
// modal window is then closed so the test cannot hang.
void WhenModal(std::function<void(QWidget* window)> steps);

// The visible control `id` in `window` (pages included); fails the test and returns null
// when there is none.
QWidget* Control(QWidget* window, int id);
// Puts the focus in control `id`, selects its text and types `text` key by key.
void TypeInto(QWidget* window, int id, const std::u16string& text);
// Clears control `id` the way a person does (select all, delete).
void ClearText(QWidget* window, int id);
// Moves the focus to control `id` as the Tab key would.
void FocusControl(QWidget* window, int id);
// The identifier of the control that has the focus in `window` (the control a focused inner
// widget belongs to, such as a list's view); 0 when none.
int FocusedControlId(QWidget* window);
// Clicks a control with the left mouse button.
void Click(QWidget* window, int id);
// Presses a key at the widget that has the focus (the window when none has).
void PressKey(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Chooses entry `index` of a combo box or list control (a list row is clicked with
// `modifiers`, so Qt::ControlModifier adds it to the selection).
void ChooseEntry(QWidget* window, int id, int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks the check box of row `row` of list control `id` (a list with LVS_EX_CHECKBOXES).
void ClickCheckBox(QWidget* window, int id, int row);
// Clicks the tab of page `index` of a sheet.
void ClickTab(QWidget* window, int index);
void PressOk(QWidget* window);
void PressCancel(QWidget* window);
// The context-help button of a dialog or sheet (null when it has none or it is hidden).
QWidget* HelpButton(QWidget* window);
// Lets queued events run.
void ProcessEvents();
}  // namespace pelorn::test
