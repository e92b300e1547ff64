/*
 * Moves and stretches a dialog's controls as its size changes. SetControlInfo records the anchors,
 * OnInitDialog settles the starting size and has Capture measure the baseline, and OnSize works
 * out new rectangles from that baseline. Starting from the baseline and not from the last position
 * keeps clamping at small sizes from adding up. A control found in its parent's layout gets a size
 * policy instead, and Qt places it.
 */
#include <pelorn/platform/ui/ResizingDialog.h>

#include <QDialog>
#include <QLayout>
#include <QSizePolicy>

namespace pelorn::ui {
// If the width grows from 200 to 260, a control at 10..110 becomes 10..170 when anchored left and
// right, and 70..170 when anchored right alone. With the left anchor alone, or neither, it stays
// put.
RECT AnchoredRect(const RECT& original, const RECT& oldSize, const RECT& newSize, WORD anchor) {
  const LONG dx = (newSize.right - newSize.left) - (oldSize.right - oldSize.left);
  const LONG dy = (newSize.bottom - newSize.top) - (oldSize.bottom - oldSize.top);
  RECT r = original;
  auto follow = [](LONG& low, LONG& high, LONG delta, bool lowEdge, bool highEdge) {
    if (highEdge && lowEdge) {
      high += delta;  // stretches
    } else if (highEdge) {
      low += delta;  // moves with the far edge
      high += delta;
    }
  };
  follow(r.left, r.right, dx, anchor & ANCHOR_LEFT, anchor & ANCHOR_RIGHT);
  follow(r.top, r.bottom, dy, anchor & ANCHOR_TOP, anchor & ANCHOR_BOTTOM);
  // A stretched control can shrink past its near edge: 10..110 with a change of -150 would end at
  // -40, so it is held at zero width.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}
}  // namespace pelorn::ui

namespace {
bool InLayout(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}
// QRect::right() is left + width - 1, while a RECT's right edge is exclusive: x 10 and width 100
// must give 110, not 109.
RECT ToRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
}  // namespace

CResizingDialog::CResizingDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

BOOL CResizingDialog::SetControlInfo(WORD nID, WORD anchor) {
  QWidget* control = GetDlgItemWidget(nID);
  if (!control) return FALSE;
  // This rectangle is provisional, as Capture measures the control again once the dialog has its
  // starting size.
  m_controls[nID] = Anchored{anchor, ToRect(control->geometry())};
  if (InLayout(control)) {
    // In a layout, the anchors become how the control takes up extra room.
    QSizePolicy policy = control->sizePolicy();
    const bool wide = (anchor & ANCHOR_LEFT) && (anchor & ANCHOR_RIGHT);
    const bool tall = (anchor & ANCHOR_TOP) && (anchor & ANCHOR_BOTTOM);
    if (wide) policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (tall) {
      policy.setVerticalPolicy(QSizePolicy::Expanding);
      policy.setVerticalStretch(1);
    }
    control->setSizePolicy(policy);
  }
  return TRUE;
}

void CResizingDialog::Capture() {
  QWidget* w = GetSafeWidget();
  if (!w) return;
  m_originalSize = RECT{0, 0, w->width(), w->height()};
  for (auto& [id, info] : m_controls) {
    if (QWidget* control = GetDlgItemWidget(id)) info.original = ToRect(control->geometry());
  }
  m_captured = true;
}

BOOL CResizingDialog::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  if (QWidget* w = GetSafeWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->setSizeGripEnabled(true);
    // The order matters: adjustSize() changes the size, the result becomes the minimum, and
    // Capture must measure after both.
    w->adjustSize();
    w->setMinimumSize(w->size());
  }
  Capture();
  return result;
}

void CResizingDialog::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  // Size messages that arrive before Capture have no baseline to compare with, so they go to the
  // base class alone.
  if (!m_captured) return;
  const RECT now{0, 0, cx, cy};
  for (const auto& [id, info] : m_controls) {
    QWidget* control = GetDlgItemWidget(id);
    if (!control || InLayout(control)) continue;
    const RECT r = pelorn::ui::AnchoredRect(info.original, m_originalSize, now, info.anchor);
    control->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}
