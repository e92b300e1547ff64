/*
 * Forwards range and position calls to the QProgressBar behind the window; when there is no such
 * widget, setters change nothing and getters give 0.
 */
#include <pelorn/platform/ui/ProgressCtrl.h>

#include <QProgressBar>
#include <algorithm>

namespace {
QProgressBar* Bar(const CWnd* wnd) { return qobject_cast<QProgressBar*>(wnd->GetSafeWidget()); }
}  // namespace

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
  if (QProgressBar* b = Bar(this)) b->setRange(nLower, nUpper);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
  QProgressBar* b = Bar(this);
  nLower = b ? b->minimum() : 0;
  nUpper = b ? b->maximum() : 0;
}

int CProgressCtrl::SetPos(int nPos) {
  QProgressBar* b = Bar(this);
  if (!b) return 0;
  // A QProgressBar that has not started holds a value below its minimum, -1 for 0..100, which is
  // reported as the minimum.
  const int old = b->value() < b->minimum() ? b->minimum() : b->value();
  b->setValue(std::clamp(nPos, b->minimum(), b->maximum()));
  return old;
}

int CProgressCtrl::GetPos() const {
  QProgressBar* b = Bar(this);
  return b ? (b->value() < b->minimum() ? b->minimum() : b->value()) : 0;
}

int CProgressCtrl::OffsetPos(int nPos) { return SetPos(GetPos() + nPos); }

int CProgressCtrl::SetStep(int nStep) {
  const int old = m_nStep;
  m_nStep = nStep;
  return old;
}

int CProgressCtrl::StepIt() {
  QProgressBar* b = Bar(this);
  if (!b) return 0;
  int next = GetPos() + m_nStep;
  // In a range of 0..100, position 95 with step 10 gives 105 and wraps to 5; exactly 100 stays
  // 100.
  if (next > b->maximum()) next = b->minimum() + (next - b->maximum());
  return SetPos(next);
}
