#pragma once
// Internal: the drop-down lists of the options pages whose entries are consecutive strings
// of the resource module.
#include <pelorn/platform/ui/Wnd.h>

namespace pelorn::ui {
// Fills the list `id` of `page` with strings first .. first + count - 1, unless it has
// entries already; nothing when the page's template has no such list.
void FillWithStrings(CWnd& page, int id, UINT first, int count);
}  // namespace pelorn::ui
