/*
 * Maps the sort arrow bits of HDITEM to the sort indicator of a QHeaderView, which holds all the
 * state. SetItem works through SetSortArrow and GetSortColumn. As Qt has one indicator per header,
 * giving a column the arrow takes it from another.
 */
#include <pelorn/platform/ui/HeaderCtrl.h>

#include <QHeaderView>

namespace {
QHeaderView* Header(const CWnd* wnd) { return qobject_cast<QHeaderView*>(wnd->GetSafeWidget()); }
}  // namespace

int CHeaderCtrl::GetItemCount() const { return Header(this) ? Header(this)->count() : 0; }

BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pItem) const {
  QHeaderView* h = Header(this);
  if (!h || !pItem || nPos < 0 || nPos >= h->count()) return FALSE;
  if (pItem->mask & HDI_FORMAT) {
    // Both arrow bits are cleared first so that a stale one can't survive; the caller's other
    // format bits are left alone.
    pItem->fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (h->isSortIndicatorShown() && h->sortIndicatorSection() == nPos)
      pItem->fmt |= h->sortIndicatorOrder() == Qt::AscendingOrder ? HDF_SORTUP : HDF_SORTDOWN;
  }
  return TRUE;
}

BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pItem) {
  QHeaderView* h = Header(this);
  if (!h || !pItem || nPos < 0 || nPos >= h->count()) return FALSE;
  if (pItem->mask & HDI_FORMAT) {
    // If both bits are set, up wins. With neither, the arrow is removed only when this column has
    // it, so clearing column 2 leaves an arrow on column 0.
    if (pItem->fmt & (HDF_SORTUP | HDF_SORTDOWN))
      SetSortArrow(nPos, (pItem->fmt & HDF_SORTUP) ? TRUE : FALSE);
    else if (GetSortColumn() == nPos)
      SetSortArrow(-1, TRUE);
  }
  return TRUE;
}

void CHeaderCtrl::SetSortArrow(int nColumn, BOOL bAscending) {
  QHeaderView* h = Header(this);
  if (!h) return;
  h->setSortIndicatorShown(nColumn >= 0);
  h->setSortIndicator(nColumn, bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int CHeaderCtrl::GetSortColumn(BOOL* pAscending) const {
  QHeaderView* h = Header(this);
  if (!h || !h->isSortIndicatorShown()) return -1;
  if (pAscending) *pAscending = h->sortIndicatorOrder() == Qt::AscendingOrder ? TRUE : FALSE;
  const int section = h->sortIndicatorSection();
  // The indicator may name a section outside the current columns; that counts as no arrow.
  return section >= 0 && section < h->count() ? section : -1;
}
