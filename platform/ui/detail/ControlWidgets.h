#pragma once
// Internal: the composite and custom widgets the template builder creates.
#include <QPushButton>
#include <QWidget>

#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui::detail {
// An edit box with a browse button; the button asks the attached CBrowseEdit to browse, or
// sends BROWSE_EDIT_NOTIFICATION when no browse edit is attached.
QWidget* CreateBrowseEditWidget(QWidget* parent);
// A push button painted by its wrapper (CButton::DrawItem) or by its dialog (OnDrawItem).
QPushButton* CreateOwnerDrawButton(QWidget* parent);
// The list control widget (report, list, icon and small-icon views over one model).
QWidget* CreateListWidget(QWidget* parent, DWORD style);
// Marks the first radio button of a group.
void MarkRadioGroupStart(QWidget* radio);
}  // namespace pelorn::ui::detail
