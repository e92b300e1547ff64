#pragma once
// CSliderCtrl: the wrapper of a slider (trackbar). Moving it sends WM_HSCROLL / WM_VSCROLL
// (TB_* codes) to the dialog, and every change of position the redraw notification
// NM_CUSTOMDRAW.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

class PELORN_API CSliderCtrl : public CWnd {
 public:
  void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
  void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
  void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int nPos);
  int GetPos() const;
  void SetTicFreq(int nFreq);
  int SetPageSize(int nSize);  // returns the previous size
  int SetLineSize(int nSize);
};
