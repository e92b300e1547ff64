#pragma once
// Internal: the holder of one page of a sheet. It asks for the page's full size, but lets
// the sheet shrink below it and scrolls the page then, so that a sheet taller or wider than
// a small screen stays usable; a control that takes the focus is scrolled into view.
#include <QWidget>

namespace pelorn::ui::detail {
// A new holder with an empty container (a column layout) for a page; the tab widget owns it.
QWidget* NewPageHolder();
// The container inside a holder made by NewPageHolder (the page's parent).
QWidget* PageContainer(QWidget* holder);
}  // namespace pelorn::ui::detail
