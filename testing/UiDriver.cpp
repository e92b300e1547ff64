/*
 * Drives Qt windows in tests with mouse clicks and key strokes, largely as a person would.
 * Functions given a control number find the widget through Control, and what cannot be found is
 * recorded as a test failure. A modal window blocks the code that opens it, so WhenModal must be
 * called beforehand: its timer fires inside the modal event loop and runs the steps there.
 */
#include <pelorn/testing/UiDriver.h>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/ListWidget.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

namespace pelorn::test {
using namespace pelorn::ui::detail;

namespace {
// Looks once for a new modal window and otherwise tries again in 5 ms. The clock is copied with
// its start time, so the 5000 ms limit runs from WhenModal, not from each round.
void PollForModal(QPointer<QWidget> before, std::function<void(QWidget*)> steps, QElapsedTimer clock) {
  QWidget* now = QApplication::activeModalWidget();
  // A window that was already modal is passed over, so steps meant for a nested dialog do not run
  // on the one beneath it.
  if (now && now != before.data() && now->isVisible()) {
    QApplication::setActiveWindow(now);
    steps(now);
    // A window the steps left open would wait for a person forever.
    QPointer<QWidget> window = now;
    // The guarded pointer turns null if the window is destroyed, so one that the steps closed is
    // left alone. The five seconds start after the steps return.
    QTimer::singleShot(5000, [window] {
      auto* dialog = qobject_cast<QDialog*>(window.data());
      if (!dialog || !dialog->isVisible()) return;
      ADD_FAILURE() << "a modal window was left open";
      dialog->done(IDCANCEL);
    });
    return;
  }
  if (clock.elapsed() > 5000) {
    ADD_FAILURE() << "no modal window opened";
    // The test may be blocked in one of these dialogs, so all visible ones are ended to let it go
    // on and fail.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(IDCANCEL);
    }
    return;
  }
  QTimer::singleShot(5, [before, steps, clock] { PollForModal(before, steps, clock); });
}

void Focus(QWidget* window, QWidget* target) {
  // Keyboard focus takes effect only in the active window, so activation comes first.
  QApplication::setActiveWindow(window->window());
  target->setFocus(Qt::MouseFocusReason);
}
}  // namespace

void WhenModal(std::function<void(QWidget*)> steps) {
  QPointer<QWidget> before = QApplication::activeModalWidget();
  QElapsedTimer clock;
  clock.start();
  // A zero timeout waits for the next pass of the event loop, which gives the caller time to open
  // its window.
  QTimer::singleShot(0, [before, steps, clock] { PollForModal(before, steps, clock); });
}

QWidget* Control(QWidget* window, int id) {
  QWidget* hidden = nullptr;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // The search also reaches dialogs parented to this window, where the same number may occur, so
    // they are left out. It follows that `window` must be a top-level window; for a child widget
    // nothing would match.
    if (ControlId(w) != id || w->window() != window) continue;
    if (w->isVisible()) return w;
    // The first hidden match is only a fallback: of two controls with one number on different
    // pages, the one on the shown page wins.
    if (!hidden) hidden = w;
  }
  if (!hidden) ADD_FAILURE() << "no control " << id;
  return hidden;
}

void TypeInto(QWidget* window, int id, const std::u16string& text) {
  QWidget* control = Control(window, id);
  if (!control) return;
  if (QLineEdit* edit = TextEditOf(control)) {
    Focus(window, edit);
    // With everything selected, the first key replaces the old content. Empty text sends no key
    // and so changes nothing; ClearText is there for that.
    edit->selectAll();
    QTest::keyClicks(edit, ui::ToQString(text));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    Focus(window, plain);
    plain->selectAll();
    QTest::keyClicks(plain, ui::ToQString(text));
  } else {
    ADD_FAILURE() << "control " << id << " takes no text";
  }
}

void ClearText(QWidget* window, int id) {
  QWidget* control = Control(window, id);
  QLineEdit* edit = control ? TextEditOf(control) : nullptr;
  if (!edit) {
    ADD_FAILURE() << "control " << id << " is not an edit box";
    return;
  }
  Focus(window, edit);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
}

void FocusControl(QWidget* window, int id) {
  if (QWidget* control = Control(window, id)) {
    QApplication::setActiveWindow(window->window());
    // The reason matters: a QLineEdit selects its whole text when focus arrives by Tab, but not by
    // mouse.
    control->setFocus(Qt::TabFocusReason);
  }
}

int FocusedControlId(QWidget* window) {
  // Focus may sit on an inner widget without a number, so the nearest numbered ancestor below
  // `window` answers; 0 means there is none.
  for (QWidget* w = window->focusWidget(); w && w != window; w = w->parentWidget())
    if (const int id = ControlId(w)) return id;
  return 0;
}

void Click(QWidget* window, int id) {
  if (QWidget* control = Control(window, id)) {
    QApplication::setActiveWindow(window->window());
    // A check box or radio button answers a click on its box and text only, which need
    // not reach the middle of a widget stretched by its layout: a person clicks the text.
    QPoint where = control->rect().center();
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))) {
      // The style works out the click area from the option's rectangle and text, and initFrom does
      // not fill in the text. If that area spans 0 to 80 in a widget 300 wide, the click lands
      // near 40 instead of 150.
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
      where = button->style()
                  ->subElementRect(radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect,
                                   &option, button)
                  .center();
    }
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, where);
  }
}

void PressKey(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers) {
  QApplication::setActiveWindow(window->window());
  QWidget* target = QApplication::focusWidget();
  // Without focus in this window the key goes to the window itself, not to a control of another
  // one.
  if (!target || target->window() != window->window()) target = window;
  QTest::keyClick(target, static_cast<Qt::Key>(qtKey), modifiers);
}

void ChooseEntry(QWidget* window, int id, int index, Qt::KeyboardModifiers modifiers) {
  QWidget* control = Control(window, id);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    Focus(window, combo);
    combo->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so handlers waiting
    // for it need this signal.
    emit combo->activated(index);
  } else if (ListWidget* list = AsListWidget(control)) {
    QAbstractItemView* view = list->CurrentView();
    const QModelIndex item = list->Model()->index(index, 0);
    // visualRect is in viewport coordinates, so the entry must be scrolled into view first or the
    // click could fall outside the viewport.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(item).center());
  } else {
    ADD_FAILURE() << "control " << id << " has no entries";
  }
}

void ClickCheckBox(QWidget* window, int id, int row) {
  ListWidget* list = AsListWidget(Control(window, id));
  if (!list) {
    ADD_FAILURE() << "control " << id << " is not a list";
    return;
  }
  QAbstractItemView* view = list->CurrentView();
  // Scrolling moves the rows, so it comes before the box's rectangle is asked for.
  view->scrollTo(list->Model()->index(row, 0));
  const QRect box = list->CheckBoxRect(row);
  if (box.isEmpty()) {
    ADD_FAILURE() << "row " << row << " of list " << id << " has no check box";
    return;
  }
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

void ClickTab(QWidget* window, int index) {
  // Takes the first tab widget found, so a window with several is driven through that one only.
  auto* tabs = window->findChild<QTabWidget*>();
  if (!tabs) {
    ADD_FAILURE() << "no page tabs";
    return;
  }
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void PressOk(QWidget* window) { Click(window, IDOK); }

void PressCancel(QWidget* window) { Click(window, IDCANCEL); }

QWidget* HelpButton(QWidget* window) {
  // The button that stands for the title bar's help button carries this mark while it does.
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    // isVisibleTo does not require the window itself to be on screen, so the button is also found
    // before the window is shown.
    if (button->property("pelornContextHelp").toBool() && button->isVisibleTo(window)) return button;
  }
  return nullptr;
}

void ProcessEvents() { QApplication::processEvents(); }
}  // namespace pelorn::test
