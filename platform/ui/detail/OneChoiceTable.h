#pragma once
// Internal: what a screen reader is given for the report view of a list whose check boxes are
// one choice (checking a row unchecks the others, as a list's "Default" mark does). Qt's own
// table gives all its cells one role, so such a view gets a table of its own: the same
// headers, cells and child order as Qt's, with each check box cell a radio button of one
// group (its name the row's, checked when chosen, pressed to choose it).
#include <pelorn/platform/Export.h>

class QTreeView;

namespace pelorn::ui::detail {
// Makes the check boxes of `view` read as radio buttons from now on (an interface made for it
// before is replaced).
PELORN_API void ReadChecksAsOneChoice(QTreeView* view);
}  // namespace pelorn::ui::detail
