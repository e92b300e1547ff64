#include <pelorn/platform/ui/detail/DialogWindow.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QPointer>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QThread>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/PropertySheet.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/platform/ui/detail/DialogFocus.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

namespace pelorn::ui::detail {

DialogWindow::DialogWindow(QWidget* parent) : QDialog(parent) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// QDialog::accept is not called here, so the window stays open until a handler of the wrapper
// closes it.
void DialogWindow::accept() {
  if (CWnd* wnd = Wrapper(this)) wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// Without a wrapper no handler could end the dialog, so Qt's own reject closes it.
void DialogWindow::reject() {
  if (CWnd* wnd = Wrapper(this))
    wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  else
    QDialog::reject();
}

namespace {
bool IsEnterKey(const QKeyEvent* event) {
  // The keypad's Enter carries KeypadModifier, which is masked out; Shift+Enter or Alt+Enter does
  // not count.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Ctrl+Enter: presses the default button from a box that takes Enter itself (a multi-line box).
bool IsControlEnterKey(const QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The step of a page-switching key (+1 next page, -1 previous page), or 0.
int PageStep(const QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier)) return 0;
  switch (event->key()) {
    // Ctrl+Shift+Tab can arrive as Tab with Shift or as Backtab; both step back.
    case Qt::Key_Tab: return (mods & Qt::ShiftModifier) ? -1 : 1;
    case Qt::Key_Backtab: return -1;
    case Qt::Key_PageDown: return (mods & Qt::ShiftModifier) ? 0 : 1;
    case Qt::Key_PageUp: return (mods & Qt::ShiftModifier) ? 0 : -1;
    default: return 0;
  }
}
}  // namespace

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  QWidget* focus = focusWidget();
  if (IsEnterKey(event)) {
    // A push button or a tool button (the "..." of a browse box); one that opens a menu
    // keeps its own handling. A check box or radio button is a choice: Enter there presses
    // the default button, as in every Qt dialog.
    auto* push = qobject_cast<QPushButton*>(focus);
    auto* tool = qobject_cast<QToolButton*>(focus);
    QAbstractButton* button = push ? static_cast<QAbstractButton*>(push) : tool;
    const bool hasMenu = (push && push->menu()) || (tool && tool->menu());
    if (button && button->isEnabled() && button->isVisible() && !hasMenu) {
      button->click();
      return;
    }
  }
  if (IsControlEnterKey(event)) {
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->window() == this && button->isDefault() && button->isEnabled() && button->isVisible()) {
        button->click();
        return;
      }
    }
  }
  if (const int step = PageStep(event)) {
    // The sheet's own tabs, not a tab widget inside one of its pages.
    if (auto* tabs = findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly); tabs && tabs->count() > 0) {
      const int count = tabs->count();
      // The focus leaves the old page for nothing first: hiding the page that has it would
      // hand it on through OK or the page's holder, and a screen reader announces each one.
      // The sheet then gives it to the new page's first control.
      if (focus && focus != static_cast<QWidget*>(tabs->tabBar()) && focus->hasFocus()) focus->clearFocus();
      const int next = (tabs->currentIndex() + step + count) % count;
      // Through the sheet, which makes a page not shown yet before the tabs show it.
      if (auto* sheet = dynamic_cast<CPropertySheet*>(Wrapper(this)))
        sheet->SetActivePage(next);
      else
        tabs->setCurrentIndex(next);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

namespace {
class PageKeysToWindow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !PageStep(static_cast<QKeyEvent*>(event))) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    return window && QApplication::sendEvent(window, event);
  }
};
}  // namespace

void RoutePageKeysToWindow(QTabWidget* tabs) { tabs->installEventFilter(new PageKeysToWindow(tabs)); }

bool SendPageKeyToSheet(QWidget* receiver, QKeyEvent* event) {
  if (!receiver || !PageStep(event)) return false;
  auto* window = dynamic_cast<DialogWindow*>(receiver->window());
  if (!window || window == receiver || !window->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly))
    return false;
  QApplication::sendEvent(window, event);
  return true;
}

namespace {
// A group of radio buttons is one Tab stop: its checked button, or its first usable one when
// none is checked. The arrow keys move between the buttons of the group.
bool IsTabStop(QWidget* w) {
  auto* radio = qobject_cast<QRadioButton*>(w);
  QButtonGroup* group = radio ? radio->group() : nullptr;
  if (!group || !group->exclusive()) return true;
  if (QAbstractButton* checked = group->checkedButton(); checked && TakesTabFocus(checked)) return radio == checked;
  for (QAbstractButton* button : group->buttons()) {
    if (TakesTabFocus(button)) return radio == button;
  }
  return true;
}
}  // namespace

bool DialogWindow::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  if (!from) return QDialog::focusNextPrevChild(next);
  for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
       w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if (w->window() == this && TakesTabFocus(w) && IsTabStop(w)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return QDialog::focusNextPrevChild(next);
}

namespace {
QDialogButtonBox* FindBox(QWidget* root) {
  for (QObject* child : root->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    // Skips nested windows and dialog pages with all they contain, so a page's own button row is
    // never taken for the window's.
    if (!w || w->isWindow() || IsDialogRoot(w)) continue;
    if (auto* box = qobject_cast<QDialogButtonBox*>(w)) return box;
    if (QDialogButtonBox* found = FindBox(w)) return found;
  }
  return nullptr;
}
constexpr const char* kHelpButtonName = "pelornContextHelp";
// True on the button that stands for the title bar's help button, while it does.
constexpr const char* kContextHelpProperty = "pelornContextHelp";

// A click on `button`, while it stands for the title bar's help button, sends
// WM_SYSCOMMAND SC_CONTEXTHELP to the window's wrapper, as that button would.
void ConnectContextHelp(QPushButton* button, QWidget* root) {
  // A weak pointer, because the button's connection does not keep the window alive.
  QPointer<QWidget> window = root;
  QObject::connect(button, &QPushButton::clicked, button, [window, button] {
    if (!button->property(kContextHelpProperty).toBool()) return;
    if (CWnd* wnd = window ? Wrapper(window) : nullptr) wnd->SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
  });
}
}  // namespace

QDialogButtonBox* FindButtonBox(QWidget* root) { return root ? FindBox(root) : nullptr; }

void SyncContextHelpButton(QWidget* root, bool show) {
  QDialogButtonBox* box = FindButtonBox(root);
  if (!box) return;
  // A window with a Help button of its own (a sheet with PSH_HASHELP) gets no second one,
  // which would share its text and mnemonic: its own button does both jobs.
  if (auto* own = qobject_cast<QPushButton*>(FindControl(root, IDHELP))) {
    // A valid property means the button is connected already. Later calls only change its value,
    // so one click never sends the command twice.
    if (!own->property(kContextHelpProperty).isValid()) ConnectContextHelp(own, root);
    own->setProperty(kContextHelpProperty, show);
    return;
  }
  // The button is found again by its object name; hiding keeps it for the next call with `show`.
  auto* button = box->findChild<QPushButton*>(QString::fromLatin1(kHelpButtonName));
  if (!show) {
    if (button) {
      button->hide();
      button->setProperty(kContextHelpProperty, false);
    }
    return;
  }
  if (!button) {
    button = box->addButton(ToQString(AfxLoadString(IDS_HELP_BUTTON)), QDialogButtonBox::HelpRole);
    button->setObjectName(QString::fromLatin1(kHelpButtonName));
    button->setAutoDefault(false);
    ConnectContextHelp(button, root);
  }
  button->setProperty(kContextHelpProperty, true);
  button->show();
}

// `wnd` is kept as a plain pointer and must outlive the kicker. Without a dispatcher no idle
// message is sent.
ModalIdleKicker::ModalIdleKicker(CWnd* wnd, QWidget* modal) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
  if (!dispatcher) return;
  QPointer<QWidget> guard = modal;
  m_block = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, modal,
                             [this, wnd, guard] {
                               if (!m_armed || !guard) return;
                               // While another modal window, such as a message box, is on top,
                               // this kicker stays quiet.
                               if (QApplication::activeModalWidget() != guard.data()) return;
                               // Disarmed before sending, so that an event loop run by the handler
                               // does not kick again until the dispatcher wakes.
                               m_armed = false;
                               wnd->SendMessage(WM_KICKIDLE, 0, 0);
                             });
  m_awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, modal,
                             [this] { m_armed = true; });
}

ModalIdleKicker::~ModalIdleKicker() {
  // Both lambdas hold `this`, and `modal` may live longer than the kicker, so the connections must
  // go here.
  QObject::disconnect(m_block);
  QObject::disconnect(m_awake);
}

}  // namespace pelorn::ui::detail
