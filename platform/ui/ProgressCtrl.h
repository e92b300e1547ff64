#pragma once
// CProgressCtrl: the wrapper of a progress bar.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

class PELORN_API CProgressCtrl : public CWnd {
 public:
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& nLower, int& nUpper) const;
  int SetPos(int nPos);  // returns the previous position
  int GetPos() const;
  int OffsetPos(int nPos);
  int SetStep(int nStep);
  int StepIt();  // advances by the step, wrapping to the start past the end
 private:
  int m_nStep = 10;
};
