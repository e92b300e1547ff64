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
  // The mark's column holds only a check box: its title must fit it whatever the font.
  const int narrow = list.GetColumnWidth(0);
  list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
  if (list.GetColumnWidth(0) < narrow) list.SetColumnWidth(0, narrow);
}

}  // namespace pelorn
