#pragma once
// Internal: the holder of one page of a sheet. It asks for the page's full size, but lets
// the sheet shrink below it and scrolls the page then, so that a sheet taller or wider than
// a small screen stays usable; a control that takes the focus is scrolled into view.
#include <QWidget>

#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui::detail {
// A new holder with an empty container (a column layout) for a page; the tab widget owns it.
// It asks for at least the size that the page's template `templateId` lays out, so that a
// sheet opens as large as its largest page although pages are made only when first shown.
QWidget* NewPageHolder(UINT templateId = 0);
// The container inside a holder made by NewPageHolder (the page's parent).
QWidget* PageContainer(QWidget* holder);
}  // namespace pelorn::ui::detail
