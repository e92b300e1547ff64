#include <pelorn/platform/ui/SliderCtrl.h>

#include <QSlider>

namespace {
QSlider* Slider(const CWnd* wnd) { return qobject_cast<QSlider*>(wnd->GetSafeWidget()); }
}  // namespace

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL) {
  if (QSlider* s = Slider(this)) s->setRange(nMin, nMax);
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL) {
  if (QSlider* s = Slider(this)) s->setMinimum(nMin);
}
void CSliderCtrl::SetRangeMax(int nMax, BOOL) {
  if (QSlider* s = Slider(this)) s->setMaximum(nMax);
}
int CSliderCtrl::GetRangeMin() const { return Slider(this) ? Slider(this)->minimum() : 0; }
int CSliderCtrl::GetRangeMax() const { return Slider(this) ? Slider(this)->maximum() : 0; }
void CSliderCtrl::SetPos(int nPos) {
  if (QSlider* s = Slider(this)) s->setValue(nPos);
}
// The position the slider shows: inside its WM_HSCROLL (sent as the action happens) that is
// already the new one, as the platform's slider answers, while value() still lags behind.
int CSliderCtrl::GetPos() const { return Slider(this) ? Slider(this)->sliderPosition() : 0; }
void CSliderCtrl::SetTicFreq(int nFreq) {
  if (QSlider* s = Slider(this)) s->setTickInterval(nFreq);
}
int CSliderCtrl::SetPageSize(int nSize) {
  QSlider* s = Slider(this);
  if (!s) return 0;
  const int old = s->pageStep();
  s->setPageStep(nSize);
  return old;
}
int CSliderCtrl::SetLineSize(int nSize) {
  QSlider* s = Slider(this);
  if (!s) return 0;
  const int old = s->singleStep();
  s->setSingleStep(nSize);
  return old;
}
