#include <pelorn/platform/ui/detail/ModalOwner.h>

#include <QApplication>
#include <QWindow>

#include <pelorn/platform/ui/Wnd.h>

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

void PlaceOver(QWidget* dialog, QWidget* owner) {
  dialog->setWindowModality(Qt::ApplicationModal);
  if (owner && owner->windowHandle()) {
    dialog->winId();
    if (dialog->windowHandle()) dialog->windowHandle()->setTransientParent(owner->windowHandle());
    const QPoint center = owner->geometry().center();
    dialog->adjustSize();
    dialog->move(center - QPoint(dialog->width() / 2, dialog->height() / 2));
  }
}

ModalOwnerGuard::ModalOwnerGuard(QWidget* ownerWindow) : m_window(ownerWindow) {
  if (m_window && m_window->isEnabled()) {
    m_window->setEnabled(false);
    m_disabled = true;
  }
}

ModalOwnerGuard::~ModalOwnerGuard() {
  if (m_disabled && m_window) m_window->setEnabled(true);
}

}  // namespace pelorn::ui::detail
