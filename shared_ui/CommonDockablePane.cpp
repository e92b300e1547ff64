/*
 * Puts a Qt dock widget behind a window class with Win32-style calls and rectangles. Create builds
 * the hidden widget and attaches it, so it must come first: until then moving does nothing, the
 * queries return FALSE and the rectangle comes back as zeros. MoveToMinWindow reads the rectangle,
 * enlarges it and hands it to MoveWindow.
 */
#include "CommonDockablePane.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>

#include <pelorn/platform/ui/QtText.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

namespace {

// Fills its background with the theme's pane colour before the dock widget draws its frame.
class PaneWidget : public QDockWidget {
 public:
  using QDockWidget::QDockWidget;

 protected:
  void paintEvent(QPaintEvent* event) override {
    const COLORREF colour = CZrVisualManagerWindows::GetThis()->GetThemeColor(u"Pane", u"ToolbarBorderColor");
    QPainter painter(this);
    painter.fillRect(rect(), QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    // The base class paints with a painter of its own, and Qt allows one active painter per
    // widget, so this one ends first.
    painter.end();
    QDockWidget::paintEvent(event);
  }
};

constexpr int kMinimumSide = 40;

}  // namespace

CCommonDockablePane::CCommonDockablePane() = default;
CCommonDockablePane::~CCommonDockablePane() = default;

BOOL CCommonDockablePane::Create(const std::u16string& caption, CWnd* pParentWnd, UINT nID) {
  if (GetSafeWidget()) return FALSE;
  QWidget* parent = pParentWnd ? pParentWnd->GetSafeWidget() : nullptr;
  auto* pane = new PaneWidget(pelorn::ui::ToQString(caption), parent);
  // QMainWindow saves and restores dock layouts by object name, so ids must differ between panes;
  // id 7 gives "pane7".
  pane->setObjectName(QStringLiteral("pane%1").arg(nID));
  if (auto* main = qobject_cast<QMainWindow*>(parent)) main->addDockWidget(Qt::LeftDockWidgetArea, pane);
  else pane->setFloating(true);
  pane->hide();  // shown when the host shows it
  AttachOwned(pane);
  SetDlgCtrlID(static_cast<int>(nID));
  return TRUE;
}

void CCommonDockablePane::GetWindowRect(RECT* rect) const {
  const QWidget* widget = GetSafeWidget();
  if (!rect) return;
  // QRect::right() is left + width - 1, while a RECT excludes its right edge: left 10 and width
  // 100 give 110, not 109.
  const QRect r = widget ? widget->geometry() : QRect();
  *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CCommonDockablePane::MoveWindow(const RECT& rect, BOOL bRepaint) {
  QWidget* widget = GetSafeWidget();
  if (!widget) return;
  widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  if (bRepaint) widget->update();
}

BOOL CCommonDockablePane::MoveToMinWindow() {
  if (!GetSafeWidget()) return FALSE;
  RECT rect;
  GetWindowRect(&rect);
  // One side per call: a 30 by 20 pane becomes 40 by 20, and a second call makes it 40 by 40.
  if (rect.right - rect.left < kMinimumSide) rect.right = rect.left + kMinimumSide;
  else if (rect.bottom - rect.top < kMinimumSide) rect.bottom = rect.top + kMinimumSide;
  else return FALSE;
  MoveWindow(rect, TRUE);
  return TRUE;
}

BOOL CCommonDockablePane::IsPaneViewOn() const {
  const QWidget* widget = GetSafeWidget();
  return widget && widget->isVisible() ? TRUE : FALSE;
}
