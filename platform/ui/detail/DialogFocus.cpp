#include <pelorn/platform/ui/detail/DialogFocus.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include <pelorn/platform/ui/detail/DialogWindow.h>

namespace pelorn::ui::detail {
namespace {
struct ParkedFocus {
  QPointer<QWidget> from;
  QPointer<QWidget> to;
};
ParkedFocus& Parked() {
  static ParkedFocus parked;
  return parked;
}

bool Contains(const QWidget* outer, const QWidget* inner) {
  return outer == inner || outer->isAncestorOf(inner);
}

// The nearest control from `start` in one direction of the tab order that can take the
// focus, is outside `except` and is no push button.
QWidget* NearestWorkControl(QWidget* start, QWidget* except, bool backwards) {
  QWidget* window = start->window();
  for (QWidget* w = backwards ? start->previousInFocusChain() : start->nextInFocusChain();
       w && w != start; w = backwards ? w->previousInFocusChain() : w->nextInFocusChain()) {
    if (w->window() != window || Contains(except, w)) continue;
    if (!TakesTabFocus(w) || qobject_cast<QPushButton*>(w)) continue;
    return w;
  }
  return nullptr;
}
}  // namespace

bool TakesTabFocus(const QWidget* widget) {
  return widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
         widget->isVisibleTo(widget->window()) && !widget->focusProxy();
}

void ParkFocusBeforeDisable(QWidget* control) {
  QWidget* focus = control->window()->focusWidget();
  if (!focus || !Contains(control, focus)) return;
  QWidget* target = NearestWorkControl(focus, control, true);
  if (!target) target = NearestWorkControl(focus, control, false);
  if (!target) return;  // nothing else can take it: Qt's own rule applies
  target->setFocus(Qt::OtherFocusReason);
  Parked() = {control, target};
  // Only a change within this round of the event loop gives the focus back.
  QTimer::singleShot(0, target, [] { Parked() = {}; });
}

void ReturnParkedFocus(QWidget* control) {
  ParkedFocus& parked = Parked();
  if (parked.from != control || !parked.to) return;
  const bool stillParked = control->window()->focusWidget() == parked.to.data();
  parked = {};
  if (stillParked && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
}

QWidget* FirstTabControl(QWidget* root) {
  for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
    if (root->isAncestorOf(w) && TakesTabFocus(w)) return w;
  }
  return nullptr;
}

QWidget* InitialFocusControl(QWidget* root) {
  for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
    if (!root->isAncestorOf(w) || !TakesTabFocus(w)) continue;
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) continue;
    return w;
  }
  return FirstTabControl(root);
}

void MoveButtonRowLast(QWidget* window) {
  QDialogButtonBox* box = FindButtonBox(window);
  if (!box) return;
  std::vector<QWidget*> buttons;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (box->isAncestorOf(w)) buttons.push_back(w);
  }
  for (QWidget* button : buttons) {
    // The last widget that can take the focus: Qt's tab order ignores one that cannot (such
    // as the inner parts of a tree or list made last).
    QWidget* last = window->previousInFocusChain();
    while (last && last != window && last->focusPolicy() == Qt::NoFocus) last = last->previousInFocusChain();
    if (last && last != window && last != button) QWidget::setTabOrder(last, button);
  }
}
}  // namespace pelorn::ui::detail
