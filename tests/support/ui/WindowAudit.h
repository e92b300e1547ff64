#pragma once
// Checks what a keyboard user and a screen reader meet in an open dialog or sheet, and opens
// every registered template (with its sample when it has one) for such checks.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace pelorn::test {
// The faults of the window as it shows now (the active page of a sheet), one readable line
// each, naming `where` (the template) and the control: two controls with one mnemonic, a
// focusable control without an accessible name or with one of no word ("...", "1"), a
// description from a hidden or greyed text or from another group, a list or tree with a
// column header of no word or a column empty in every row, a label whose mnemonic is linked
// to nothing, a tab order that leaves the template's order (in a sheet: tab bar, page,
// buttons).
std::vector<std::string> AuditWindow(QWidget* window, const std::string& where);

// The faults of the window's colours as drawn now, measured from its rendered pixels (WCAG
// 2.1, 1.4.3 and 1.4.11): a text of a label, button, box, group title or list row below 4.5:1
// against the colour behind it, a check box or radio button indicator (also a list row's)
// below 3:1. Disabled controls are left out.
std::vector<std::string> AuditContrast(QWidget* window, const std::string& where);

// The faults of template `id` with its buttons, each opened as a person meets it (dialogs
// and prompts that a button opens are answered No, Cancel or nothing chosen):
// - the first focus is on a push or tool button while the window has an input control;
// - a button that throws something away (its text begins with Delete, Clear, Remove, Reset,
//   Restore or Default, and it opens no dialog of its own, "...") changes the window (its
//   texts, choices, rows, or the value a button shows) without a question,
//   or asks one whose default is not No, or changes it although the answer was No;
// - Enter on a focused push or tool button (but the window's OK and Cancel) closes the
//   window instead of pressing that button, or presses nothing.
std::vector<std::string> AuditButtons(unsigned id);

// Opens template `id` modally as a person would see it: a dialog as a dialog, a page (a
// template without OK and Cancel) alone in a sheet with OK, Cancel, Apply and Help. Runs
// `steps` with the open window and `where` ("template 1632 (Search Engines)"), then closes
// it with Cancel.
void OpenTemplate(unsigned id, const std::function<void(QWidget* window, const std::string& where)>& steps);
}  // namespace pelorn::test
