#pragma once
// Internal: the search box of the options sheet. Typing lists the matching options of every
// page (by label, key and page, pages never shown included) with their page; Enter or a click
// opens the page and puts the focus on the option's control, briefly highlighted. Ctrl+F
// comes back to it. It is the first control of the sheet.
class CPropertySheet;
class QVBoxLayout;
class QWidget;

namespace pelorn {
// Puts the search box of `sheet` into the window's `column` (before the tabs are made).
void AddOptionsSearch(CPropertySheet& sheet, QWidget* window, QVBoxLayout* column);
}  // namespace pelorn
