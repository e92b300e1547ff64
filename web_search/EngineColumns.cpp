/*
 * Gives a list control its three headed columns, matching titles and widths by position; a control
 * that already has columns is left alone, so repeated calls add no duplicates.
 */
#include <pelorn/web_search/EngineColumns.h>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/AppScale.h>

namespace pelorn {

void InsertEngineColumns(CListCtrl& list) {
  constexpr unsigned kTitles[3] = {753, 754, 755};
  constexpr int kWidths[3] = {50, 100, 250};
  if (list.GetColumnCount() > 0) return;
  for (int i = 0; i < 3; ++i)
    list.InsertColumn(i, AfxLoadString(kTitles[i]), i == 0 ? LVCFMT_CENTER : LVCFMT_LEFT,
                      GetAppScaleSize(kWidths[i]));
}

}  // namespace pelorn
