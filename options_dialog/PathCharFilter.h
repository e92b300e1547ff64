#pragma once
// Internal: the key filter of the folder and file boxes of the options pages.
#include <pelorn/platform/ui/Wnd.h>

namespace pelorn::ui {
// Whether `msg` types a character that the box `id` of `page` drops (IsDroppedPathChar).
bool DropsPathChar(const CWnd& page, const MSG* msg, int id);
}  // namespace pelorn::ui
