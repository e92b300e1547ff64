#pragma once
// The three columns of the engine list: the default mark (centred, no text), the name and
// the query format, titled by texts 753-755 and 50, 100 and 250 pixels wide at 100 % display
// scale.
#include <pelorn/platform/ui/ListCtrl.h>

namespace pelorn {
// Inserts the columns into `list` (attached to its control) unless it has columns already.
void InsertEngineColumns(CListCtrl& list);
}  // namespace pelorn
