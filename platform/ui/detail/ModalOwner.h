#pragma once
// Internal: how a modal window sits over its owner. The modal window is a top-level window
// of its own placed over the owner (transient parent); while it runs, the owner's window
// takes no input but keeps its normal look (it is not disabled, so nothing in it is drawn
// greyed), and it is made the active window again afterwards, with the focus back on the
// control that had it (the one that opened the modal window).
#include <QPointer>
#include <QWidget>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui::detail {
// The top-level window of `owner`, else the active modal window, else the active window.
PELORN_API QWidget* ModalOwnerWindow(HWND owner);
PELORN_API QWidget* ModalOwnerWindow(QWidget* owner);
// Makes `dialog` application-modal and places it over `owner` (may be null).
void PlaceOver(QWidget* dialog, QWidget* owner);

class ModalOwnerGuard {
 public:
  explicit ModalOwnerGuard(QWidget* ownerWindow);
  ~ModalOwnerGuard();
  ModalOwnerGuard(const ModalOwnerGuard&) = delete;
  ModalOwnerGuard& operator=(const ModalOwnerGuard&) = delete;

 private:
  QPointer<QWidget> m_window;
  QPointer<QWidget> m_focus;
  QObject* m_blocker = nullptr;  // swallows the owner's input while the guard lives
};
}  // namespace pelorn::ui::detail
