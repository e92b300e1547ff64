#pragma once
// Check boxes in the first column of a report-view list control: drawn in the cell, toggled
// by a click on them or by the space bar, kept in the row's state-image bits (unchecked 1,
// checked 2, as LVIS_STATEIMAGEMASK), and reported to the list's parent as LVN_ITEMCHANGED
// with those bits. The list control has no check boxes of its own yet; this adds them from
// outside through its public interface and the view it shows.
#include <QRect>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ListCtrl.h>

inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return (i & 0xF) << 12; }

namespace pelorn {

class PELORN_API ListCheckBoxes {
 public:
  // Shows check boxes in column 0 of `list` (already attached to its control). The list
  // must outlive the view it shows, which it does as the control's wrapper.
  static void Attach(CListCtrl& list);
  // Whether row `item` is checked (false for a row that does not exist).
  static bool GetCheck(const CListCtrl& list, int item);
  // Checks or unchecks row `item`; a change is reported to the list's parent as
  // LVN_ITEMCHANGED. False for a row that does not exist.
  static bool SetCheck(CListCtrl& list, int item, bool checked);
  // Where the box of row `item` is drawn, in the coordinates of the report view's viewport
  // (the area a click lands in); empty for a row that does not exist.
  static QRect CheckBoxRect(const CListCtrl& list, int item);
};

}  // namespace pelorn
