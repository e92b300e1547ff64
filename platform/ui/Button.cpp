/*
 * Passes check states to the wrapped widget and leaves the painting of owner-drawn buttons to
 * other code. Each paint event fills a DRAWITEMSTRUCT and hands it to CButton::DrawItem, whose
 * default forwards it to the parent's OnDrawItem. Without a CButton wrapper it goes out as a
 * WM_DRAWITEM message instead.
 */
#include <pelorn/platform/ui/Button.h>

#include <QPainter>
#include <QStyleOptionButton>

#include <pelorn/platform/ui/detail/ControlWidgets.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui::detail;

UINT CButton::GetCheck() const { return ControlCheck(GetSafeWidget()); }

void CButton::SetCheck(UINT nCheck) { SetControlCheck(GetSafeWidget(), nCheck); }

void CButton::DrawItem(DRAWITEMSTRUCT* pDrawItem) {
  if (CWnd* parent = GetParent()) parent->OnDrawItem(GetDlgCtrlID(), pDrawItem);
}

namespace pelorn::ui::detail {
namespace {
class OwnerDrawButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // The base paintEvent is not called, so the button shows only what the drawing code paints. The
  // painter and the structure are locals: a handler must not keep pointers to them after it
  // returns.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DRAWITEMSTRUCT dis;
    dis.CtlID = static_cast<UINT>(ControlId(this));
    dis.itemState = (isDown() ? ODS_SELECTED : 0) | (isEnabled() ? 0 : ODS_DISABLED) |
                    (hasFocus() ? ODS_FOCUS : 0);
    dis.painter = &painter;
    dis.rcItem = RECT{0, 0, width(), height()};
    CWnd* self = Wrapper(this);
    dis.pWnd = self;
    // The cast fails for a wrapper of another class as well as for null; both take the message
    // route.
    if (auto* button = dynamic_cast<CButton*>(self)) {
      button->DrawItem(&dis);
    } else if (CWnd* parent = NotifyTarget(this)) {
      parent->SendMessage(WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID),
                          reinterpret_cast<LPARAM>(&dis));
    }
  }
};
}  // namespace

QPushButton* CreateOwnerDrawButton(QWidget* parent) { return new OwnerDrawButton(parent); }
}  // namespace pelorn::ui::detail
