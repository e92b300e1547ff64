#pragma once
// Internal: the Qt window of dialogs and sheets, the help button of their button row, and
// the idle kick of a modal loop.
#include <QDialog>
#include <QMetaObject>

#include <pelorn/platform/ui/WinTypes.h>

class CWnd;
class QDialogButtonBox;
class QTabWidget;

namespace pelorn::ui::detail {
// A dialog window whose Escape key, close box and default-button handling become the
// IDCANCEL / IDOK commands of its wrapper, so that OnOK and OnCancel decide. Enter presses
// the focused push or tool button (such as the "..." of a browse box), and the default
// button (OK) only when the focus is on neither. Ctrl+Enter presses the default button from anywhere, a multi-line box (which takes
// Enter as a new line) included. In a sheet, Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp switch pages
// wherever the focus is.
class DialogWindow : public QDialog {
 public:
  explicit DialogWindow(QWidget* parent);
  void accept() override;
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab follow the window's tab order to the next control that can take the
  // focus (Qt's own walk skips a sheet's page when leaving its tab bar); a radio group is one
  // stop, its checked button.
  bool focusNextPrevChild(bool next) override;
};

// Hands the page-switching keys that a sheet's tab widget would take itself (Ctrl+Tab,
// Ctrl+PgDn, ...) to its window, so that they switch pages as from anywhere else.
void RoutePageKeysToWindow(QTabWidget* tabs);

// Hands a page-switching key pressed in `receiver` to its window when that is a sheet, before
// the control sees it (a combo box would take Ctrl+Tab's tab as a search); true if it did.
bool SendPageKeyToSheet(QWidget* receiver, QKeyEvent* event);

// The first button box of a dialog or sheet (not inside a page), or null.
QDialogButtonBox* FindButtonBox(QWidget* root);
// Shows or hides the help button of the button row; a click sends WM_SYSCOMMAND
// SC_CONTEXTHELP to the window's wrapper. A window with a Help button of its own (IDHELP)
// gets no second one: its own button sends that command too while `show` holds.
void SyncContextHelpButton(QWidget* root, bool show);

// While alive, sends WM_KICKIDLE to `wnd` each time the event loop is about to wait while
// `modal` is the active modal window (once per wake-up, so idle work cannot spin).
class ModalIdleKicker {
 public:
  ModalIdleKicker(CWnd* wnd, QWidget* modal);
  ~ModalIdleKicker();
  ModalIdleKicker(const ModalIdleKicker&) = delete;
  ModalIdleKicker& operator=(const ModalIdleKicker&) = delete;

 private:
  QMetaObject::Connection m_block;
  QMetaObject::Connection m_awake;
  bool m_armed = true;
};
}  // namespace pelorn::ui::detail
