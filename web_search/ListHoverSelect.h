#pragma once
// Hover selection for a report-view list control: when the pointer rests on a row for the
// system's hover time, that row becomes the only selected one (the list reports it as
// LVN_ITEMCHANGED as for any selection). The list control has no such option of its own
// yet; this adds it from outside through its public interface and the view it shows.
#include <pelorn/platform/ui/ListCtrl.h>

namespace pelorn {

class ListHoverSelect {
 public:
  // Turns hover selection on for `list` (already attached to its control).
  static void Attach(CListCtrl& list);
};

}  // namespace pelorn
