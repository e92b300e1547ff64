#pragma once
// CHeaderCtrl: the column header of a list control, with its sort arrow.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

inline constexpr UINT HDI_FORMAT = 0x0004;
inline constexpr int HDF_SORTDOWN = 0x0200;
inline constexpr int HDF_SORTUP = 0x0400;

struct HDITEM {
  UINT mask = 0;
  int fmt = 0;
};

class PELORN_API CHeaderCtrl : public CWnd {
 public:
  int GetItemCount() const;
  // Reads / sets the format of column `nPos` (HDI_FORMAT: the sort arrow bits).
  BOOL GetItem(int nPos, HDITEM* pItem) const;
  BOOL SetItem(int nPos, HDITEM* pItem);
  // Shows the arrow on one column (ascending up, descending down); -1 removes it.
  void SetSortArrow(int nColumn, BOOL bAscending);
  // The column with the arrow (-1 for none) and its direction.
  int GetSortColumn(BOOL* pAscending = nullptr) const;
};
