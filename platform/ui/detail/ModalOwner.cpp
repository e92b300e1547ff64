#include <pelorn/platform/ui/detail/ModalOwner.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

namespace pelorn::ui::detail {

QWidget* ModalOwnerWindow(QWidget* owner) {
  if (owner) return owner->window();
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QWidget* ModalOwnerWindow(HWND owner) {
  auto* wnd = dynamic_cast<CWnd*>(owner);
  return ModalOwnerWindow(wnd ? wnd->GetSafeWidget() : nullptr);
}

namespace {
// The window kept within `room`: no larger than it (a sheet then scrolls its pages), and
// moved so that its title bar and buttons stay within reach.
void KeepOnScreen(QWidget* dialog, const QRect& room) {
  if (!room.isValid()) return;
  const QSize size = dialog->size().boundedTo(room.size()).expandedTo(dialog->minimumSizeHint());
  if (size != dialog->size()) dialog->resize(size);
  QRect placed = dialog->geometry();
  placed.moveRight(std::min(placed.right(), room.right()));
  placed.moveBottom(std::min(placed.bottom(), room.bottom()));
  placed.moveLeft(std::max(placed.left(), room.left()));
  placed.moveTop(std::max(placed.top(), room.top()));
  if (placed.topLeft() != dialog->pos()) dialog->move(placed.topLeft());
}

// A dialog or sheet of ours opens at its whole size when the screen has room for it. Qt's own
// first size stops at two thirds of the screen, and a sheet, whose pages can scroll, would
// then open smaller than it needs and scroll on a screen large enough for it.
void GiveFullSize(QWidget* dialog, const QRect& room) {
  dialog->adjustSize();
  if (!IsDialogRoot(dialog)) return;
  QSize full = dialog->sizeHint();
  if (room.isValid()) full = full.boundedTo(room.size());
  const QSize size = dialog->size().expandedTo(full);
  if (size != dialog->size()) dialog->resize(size);
}
}  // namespace

void PlaceOver(QWidget* dialog, QWidget* owner) {
  dialog->setWindowModality(Qt::ApplicationModal);
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect();
  if (owner && owner->windowHandle()) {
    dialog->winId();
    if (dialog->windowHandle()) dialog->windowHandle()->setTransientParent(owner->windowHandle());
    const QPoint center = owner->geometry().center();
    GiveFullSize(dialog, room);
    dialog->move(center - QPoint(dialog->width() / 2, dialog->height() / 2));
    KeepOnScreen(dialog, room);
  } else if (room.isValid()) {
    const QSize wanted = dialog->sizeHint();
    if (wanted.width() > room.width() || wanted.height() > room.height()) {
      dialog->resize(wanted);
      dialog->move(room.topLeft());
      KeepOnScreen(dialog, room);
    } else if (IsDialogRoot(dialog)) {
      GiveFullSize(dialog, room);
    }
  }
}

namespace {
// Swallows the input meant for one window: keys, mouse, wheel, touch and context menus.
class InputBlocker : public QObject {
 public:
  explicit InputBlocker(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd: {
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && m_window && widget->window() == m_window.data();
      }
      default: return false;
    }
  }

 private:
  QPointer<QWidget> m_window;
};
}  // namespace

ModalOwnerGuard::ModalOwnerGuard(QWidget* ownerWindow) : m_window(ownerWindow) {
  if (m_window && m_window->isEnabled() && qApp) {
    // The modal window takes the focus from the owner's control; it gets it back afterwards.
    m_focus = m_window->focusWidget();
    m_blocker = new InputBlocker(m_window);
  }
}

ModalOwnerGuard::~ModalOwnerGuard() {
  const bool guarded = m_blocker != nullptr;
  delete m_blocker;
  if (!guarded || !m_window) return;
  // The owner becomes the active window again, as a window manager would make it; without one
  // the keyboard focus would stay nowhere (on the root window) until a click.
  if (m_window->isVisible() && !m_window->isMinimized() && !QApplication::activeWindow())
    m_window->activateWindow();
  if (m_focus && m_focus->window() == m_window && m_focus->isEnabled() && m_focus->isVisibleTo(m_window))
    m_focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace pelorn::ui::detail
