/*
 * Audits windows for keyboard and screen reader use, for colour contrast and for buttons that act
 * without asking. AuditWindow and AuditContrast examine a window that is already open and return a
 * line for each fault. AuditButtons opens a template itself through OpenTemplate, presses its
 * buttons and opens it again when one closed it. Meanwhile a prompt service that declines and a
 * timer that cancels nested dialogs keep the run from waiting for a person. OpenTemplate blocks
 * until its window closes, so the steps it is given run inside the modal loop.
 */
#include "support/ui/WindowAudit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeView>
#include <cmath>
#include <QKeySequence>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/options_dialog/AdvHelp.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/ControlNames.h>
#include <pelorn/platform/ui/detail/DialogFocus.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

#include "support/RecordingLauncher.h"
#include "support/ui/UiDriver.h"

namespace pelorn::test {
using namespace pelorn::ui::detail;

namespace {
// "control 1635 (QPushButton "&Add...")": the nearest identifier and the widget's text.
std::string Describe(const QWidget* widget) {
  int id = 0;
  // An inner part without an identifier borrows that of the nearest ancestor with one. The climb
  // stops before the window, whose own identifier would not help to find the control.
  for (const QWidget* w = widget; w && !id && !w->isWindow(); w = w->parentWidget()) id = ControlId(w);
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  std::ostringstream out;
  out << "control " << (id == 0 ? std::string("without id") : std::to_string(id)) << " ("
      << widget->metaObject()->className();
  if (!text.isEmpty()) out << " \"" << text.toStdString() << "\"";
  out << ")";
  return out.str();
}

bool Shown(const QWidget* widget, const QWidget* window) {
  // isVisibleTo answers as if the window were open, so a control on a page that is not current
  // counts as hidden. Widgets of other windows owned by this one fail the first test.
  return widget->window() == window && widget->isVisibleTo(window);
}

// The texts whose mnemonic works in the window: button texts, group titles, tab texts and
// the texts of labels linked to a control.
std::vector<std::pair<QString, const QWidget*>> MnemonicTexts(QWidget* window) {
  std::vector<std::pair<QString, const QWidget*>> texts;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!Shown(w, window)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.emplace_back(button->text(), w);
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts.emplace_back(group->title(), w);
    // A label without a buddy is left out, since its mnemonic leads to no control; CheckMnemonics
    // reports it separately.
    if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) texts.emplace_back(label->text(), w);
    if (auto* bar = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < bar->count(); ++i) texts.emplace_back(bar->tabText(i), w);
  }
  return texts;
}

void CheckMnemonics(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  std::map<QString, const QWidget*> seen;
  for (const auto& [text, widget] : MnemonicTexts(window)) {
    // mnemonic() gives the key with its modifier in one spelling, so "&Add" and "&apply" both
    // yield Alt+A and clash. A text without a mnemonic gives an empty key, and "&&" does not count
    // as one.
    const QString key = QKeySequence::mnemonic(text).toString();
    if (key.isEmpty()) continue;
    // emplace keeps the first owner of a key, so a third use is reported against the first one
    // too.
    auto [it, fresh] = seen.emplace(key, widget);
    if (!fresh)
      faults.push_back(where + ": mnemonic " + key.toStdString() + " of " + Describe(widget) + " is also the one of " +
                       Describe(it->second));
  }
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (Shown(label, window) && !label->buddy() && !QKeySequence::mnemonic(label->text()).isEmpty())
      faults.push_back(where + ": " + Describe(label) +
                       " has a mnemonic but labels no control (put the control right after it)");
  }
}

// A name says something: at least one word (not "...", not a bare number).
bool HasWord(const QString& name) {
  // One letter of any script is enough: "X" passes, "..." and "42" do not.
  return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

void CheckNames(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  // The focus chain is a ring that leads back to the window, which ends the walk.
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!Shown(w, window) || !TakesTabFocus(w)) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    const bool named = !w->accessibleName().isEmpty() || (iface && !iface->text(QAccessible::Name).isEmpty());
    if (!named) {
      faults.push_back(where + ": " + Describe(w) +
                       " has no accessible name (give it a label right before it, or a text of its own)");
      continue;
    }
    // With an empty accessibleName, `named` can only be true through iface, so iface is not null
    // here.
    const QString name = !w->accessibleName().isEmpty() ? w->accessibleName() : iface->text(QAccessible::Name);
    if (!HasWord(name))
      faults.push_back(where + ": " + Describe(w) + " is read as \"" + name.toStdString() + "\", which says nothing");
  }
}

// The group box a widget sits in (null outside any).
const QGroupBox* GroupOf(const QWidget* widget, const QWidget* window) {
  // Starts at the parent, so a group box is not its own group but may sit in an outer one. The
  // nearest group wins.
  for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
    if (auto* group = qobject_cast<const QGroupBox*>(w)) return group;
  return nullptr;
}

// A description a screen reader reads with a control comes from a text that shows, is not
// greyed out and stands in the control's own group.
void CheckDescriptions(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!Shown(w, window) || !TakesTabFocus(w)) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    const QString description = iface ? iface->text(QAccessible::Description) : QString();
    if (description.isEmpty()) continue;
    // The description is traced to its source by equal text. One that matches no label is not
    // judged. The three tests exclude one another, so a label gives one fault at most for a
    // control.
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text() != description) continue;
      if (!Shown(label, window))
        faults.push_back(where + ": " + Describe(w) + " is described by the hidden text \"" +
                         description.toStdString() + "\"");
      else if (!label->isEnabled())
        faults.push_back(where + ": " + Describe(w) + " is described by the greyed text \"" +
                         description.toStdString() + "\"");
      else if (GroupOf(label, window) != GroupOf(w, window))
        faults.push_back(where + ": " + Describe(w) + " is described by \"" + description.toStdString() +
                         "\", a text of another group");
    }
  }
}

// What a screen reader reads of a list or tree: named column headers, and no column that is
// empty in every row.
void CheckViews(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
    if (!Shown(view, window) || view->focusPolicy() == Qt::NoFocus || qobject_cast<QComboBox*>(view->parentWidget()))
      continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    if (!table) continue;
    const int rows = table->rowCount();
    // An empty list without columns of its own has nothing to read yet.
    for (int i = 0; rows > 0 && i < iface->childCount(); ++i) {
      // The headers are children of the accessible table beside its cells, so they are picked out
      // by their role.
      QAccessibleInterface* child = iface->child(i);
      if (child && child->role() == QAccessible::ColumnHeader && !HasWord(child->text(QAccessible::Name)))
        faults.push_back(where + ": " + Describe(view) + " has a column header read as \"" +
                         child->text(QAccessible::Name).toStdString() + "\"");
    }
    for (int column = 0; rows > 0 && column < table->columnCount(); ++column) {
      bool anyText = false;
      for (int row = 0; row < rows && !anyText; ++row) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        // A cell with only a check box counts as filled, since its state can be read. One filled
        // cell in any row clears the column and ends the search.
        anyText = cell && (!cell->text(QAccessible::Name).isEmpty() || cell->state().checkable);
      }
      if (!anyText)
        faults.push_back(where + ": " + Describe(view) + " reads column " + std::to_string(column + 1) +
                         " as empty in every row");
    }
  }
}

// Where a control stands in the order a sheet or dialog should tab through: a sheet's search
// box, the sheet's tab bar, then the template's controls in template order, then the
// window's own button row.
std::pair<int, int> TabRank(const QWidget* widget, const QWidget* window) {
  // The climb lets an inner part take the rank of what contains it, so a line edit inside the
  // search box ranks as the search box. Pairs compare by the first number, then the second: {1, 7}
  // comes before {2, 0}. A TemplateOrder of 0 is taken as no place in the template, and the climb
  // goes on.
  for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
    if (w->objectName() == QStringLiteral("pelornSheetSearch") && w->parentWidget() == window) return {-1, 0};
    if (qobject_cast<const QTabBar*>(w) && w->parentWidget() && w->parentWidget()->parentWidget() == window)
      return {0, 0};
    if (const int order = TemplateOrder(w)) return {1, order};
    if (qobject_cast<const QDialogButtonBox*>(w)) return {2, 0};
  }
  // A widget under none of these ranks among the template's controls, ahead of those with a
  // positive order.
  return {1, 0};
}

void CheckTabOrder(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  // No rank is lower than this one, so the first control cannot fail and `previous` is set by the
  // time a fault names it.
  std::pair<int, int> previousRank{-1, 0};
  const QWidget* previous = nullptr;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!Shown(w, window) || !TakesTabFocus(w)) continue;
    const auto rank = TabRank(w, window);
    if (rank < previousRank) {
      faults.push_back(where + ": the tab order leaves the template order: " + Describe(w) + " comes after " +
                       Describe(previous));
    }
    // The highest rank so far is kept, not the last one: with template orders 1, 5, 3, 4 both 3
    // and 4 are reported, while keeping the last would let 4 through. `previous` is still the
    // direct neighbour, which the message names.
    previousRank = std::max(previousRank, rank);
    previous = w;
  }
}

// A dialog template has a button row of its own; a page gets the sheet's.
bool IsPageTemplate(unsigned id) {
  // The template is built into a widget that is not shown, and the result is searched for a button
  // box. An id without a template or without a build function leaves the probe empty and counts as
  // a page.
  QWidget probe;
  {
    // The builder's scope ends before the search, so that anything its destructor still does to
    // the probe is done by then.
    CTemplateBuilder builder(&probe);
    if (const auto* info = ui::FindDialogTemplate(id); info && info->build) info->build(builder);
  }
  return probe.findChild<QDialogButtonBox*>() == nullptr;
}

void RunModal(const std::function<void(QWidget*)>& steps) {
  // Has to be arranged before DoModal, which returns only once the window is closed: the steps are
  // handed over in advance and run while it is open. The lambda keeps its own copy of `steps`, but
  // whatever that refers to must live until DoModal returns.
  WhenModal([steps](QWidget* window) {
    ProcessEvents();
    steps(window);
    // The steps may have closed the window themselves. One that is still open is cancelled, or
    // DoModal would not return.
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) PressCancel(window);
  });
}

// Answers every prompt as a cautious person does: No or Cancel, nothing chosen. Records the
// message boxes asked.
class DecliningPrompts : public ui::IPromptService {
 public:
  struct Message {
    std::u16string text;
    UINT type;
  };
  // Installs itself and keeps the service it replaces. The destructor puts that one back, so
  // nested objects have to end in reverse order.
  DecliningPrompts() : m_previous(ui::SetPromptService(this)) {}
  ~DecliningPrompts() override { ui::SetPromptService(m_previous); }
  DecliningPrompts(const DecliningPrompts&) = delete;
  DecliningPrompts& operator=(const DecliningPrompts&) = delete;

  int MessageBox(HWND, const std::u16string& text, const std::u16string&, UINT type) override {
    messages.push_back({text, type});
    // The low four bits hold the set of buttons, the higher ones the icon and the default button:
    // MB_YESNO | MB_DEFBUTTON2 is 0x104, which leaves 4, MB_YESNO. With Yes, No and Cancel the
    // answer is No rather than Cancel; a box outside the listed sets gets OK.
    switch (type & 0x0Fu) {
      case MB_YESNO:
      case MB_YESNOCANCEL: return IDNO;
      case MB_OKCANCEL: return IDCANCEL;
      default: return IDOK;
    }
  }
  ui::FileDialogResult ChooseFiles(const ui::FileDialogRequest&) override { return {}; }
  bool BrowseFolder(const ui::FolderRequest&, std::u16string&) override { return false; }
  bool ChooseColor(const ui::ColorRequest&, COLORREF&) override { return false; }
  bool AskText(const ui::TextRequest&, std::u16string&) override { return false; }

  // Grows for the life of the object. A caller that wants the messages of one click notes the size
  // before it and reads from there.
  std::vector<Message> messages;

 private:
  ui::IPromptService* m_previous;
};

// While alive, closes with Cancel every modal window that opens over `window` (the dialogs
// the buttons open), so that a button's nested dialog cannot stop the audit.
class NestedModalCloser {
 public:
  explicit NestedModalCloser(QWidget* window) : m_window(window) {
    // A nested dialog holds up the code that opened it, but its event loop still runs timers, so
    // the closer can work from there. Of several stacked dialogs each tick closes the active one.
    // The connection ends with m_timer, a member, so the lambda does not outlive the `this` it
    // captured.
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* nested = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (nested && nested != m_window.data() && nested->isVisible()) {
        nested->reject();
        ++s_closed;
      }
    });
    m_timer.start(10);
  }

  // How many nested windows all closers closed so far.
  static int Closed() { return s_closed; }

 private:
  // Shared by all closers and not reset, so it means something only as a difference:
  // CheckEnterPresses compares it before and after a key press to learn whether a dialog opened.
  static inline int s_closed = 0;
  QPointer<QWidget> m_window;
  QTimer m_timer;
};

// What the user sees in the window's controls: texts, check states, choices and list rows.
void AddRows(const QAbstractItemModel* model, const QModelIndex& parent, QString& out) {
  // Reads the model, not the drawn rows, so rows that are scrolled away or collapsed are included.
  // The separators keep a text in the first column apart from the same text in the second.
  // Children are looked for below column 0, where Qt's models keep them.
  for (int row = 0; row < model->rowCount(parent); ++row) {
    for (int column = 0; column < model->columnCount(parent); ++column) {
      const QModelIndex index = model->index(row, column, parent);
      out += model->data(index, Qt::DisplayRole).toString() + u'|' + model->data(index, Qt::CheckStateRole).toString() +
             u'|';
    }
    out += u'\n';
    AddRows(model, model->index(row, 0, parent), out);
  }
}

QString Snapshot(QWidget* window) {
  QString out;
  // Shown is not asked here: data thrown away in a hidden control of the window counts as well.
  // The result is only compared with another snapshot of the same window, so the controls are not
  // named in it.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) out += QStringLiteral("edit ") + edit->text() + u'\n';
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) out += QStringLiteral("text ") + plain->toPlainText() + u'\n';
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
      out += button->isChecked() ? QStringLiteral("on\n") : QStringLiteral("off\n");
    // A button that shows a value (a colour swatch) tells it in its description.
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->accessibleDescription().isEmpty())
      out += QStringLiteral("shows ") + button->accessibleDescription() + u'\n';
    if (auto* combo = qobject_cast<QComboBox*>(w)) out += QStringLiteral("combo ") + combo->currentText() + u'\n';
    if (auto* slider = qobject_cast<QSlider*>(w)) out += QStringLiteral("slider ") + QString::number(slider->value()) + u'\n';
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) AddRows(view->model(), {}, out);
  }
  return out;
}

bool IsActionButton(const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); }

// A button whose action throws something away at once: its text begins with one of the words
// of such actions ("Default" puts a default in place of what was chosen), and it opens no
// dialog of its own ("Clear histories now..." does).
bool ThrowsAway(const QAbstractButton* button) {
  // The dots are tested first, because "Clear histories now..." begins with a listed word and
  // would match below.
  const QString spoken = SpokenText(button->text());
  if (spoken.endsWith(QStringLiteral("...")) || spoken.endsWith(QChar(0x2026))) return false;
  const QString first = spoken.section(u' ', 0, 0);
  // The whole first word is compared, without regard to case: "Reset all" matches, "Defaults" does
  // not.
  for (const char* word : {"Delete", "Clear", "Remove", "Reset", "Restore", "Default"}) {
    if (first.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// The window's own closing buttons: OK and Cancel (and a sheet's Apply, Help: they close
// nothing and are pressed like any other).
bool ClosesTheWindow(const QWidget* w) {
  // Decided by the identifier, so the button's text and place do not matter.
  const int id = ControlId(w);
  return id == IDOK || id == IDCANCEL;
}

// The buttons of the window that `pick` selects, in tab order.
std::vector<QAbstractButton*> Buttons(QWidget* window, const std::function<bool(QAbstractButton*)>& pick) {
  std::vector<QAbstractButton*> buttons;
  // A button that Tab does not reach is left out, so ForEachButton does not press it.
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (button && Shown(button, window) && TakesTabFocus(button) && pick(button)) buttons.push_back(button);
  }
  return buttons;
}

// Runs `act` on each button that `pick` selects, opening the template again after a button
// closed it; `act` returns false when the window closed.
void ForEachButton(unsigned id, const std::function<bool(QAbstractButton*)>& pick,
                   const std::function<bool(QWidget*, QAbstractButton*, const std::string&)>& act) {
  // `next` lives outside the opened window, so a reopened one goes on where the last ended. It
  // counts positions in the tab order, which therefore has to be the same at each opening. With
  // three buttons of which the second closes the window, `next` is 2, 2 < 3 asks for another
  // opening, and only the third is tried there.
  size_t next = 0;
  bool again = true;
  while (again) {
    again = false;
    // Returns once the window is closed. For an id without a template the steps do not run,
    // `again` stays false and the loop ends.
    OpenTemplate(id, [&](QWidget* window, const std::string& where) {
      NestedModalCloser closer(window);
      const std::vector<QAbstractButton*> buttons = Buttons(window, pick);
      while (next < buttons.size()) {
        // Advanced before the press, so a button that closes the window is not tried again after
        // reopening. The QPointer turns null when the button is deleted, which the next test
        // relies on.
        QPointer<QAbstractButton> button = buttons[next++];
        // A button that an earlier one disabled or hid is no longer for the user to press.
        if (!button || !Shown(button, window) || !TakesTabFocus(button)) continue;
        if (!act(window, button, where)) {
          again = next < buttons.size();
          // The remaining pointers belong to the window that has just closed and must not be used
          // any more.
          return;
        }
      }
    });
  }
}

void CheckFirstFocus(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  QWidget* focus = window->focusWidget();
  // Focus on an input control, or nowhere, is no fault. Nor is focus on a button in a window that
  // has nothing but buttons: the loop below then finds no control that should have had it.
  if (!focus || !IsActionButton(focus)) return;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (Shown(w, window) && TakesTabFocus(w) && !IsActionButton(w)) {
      faults.push_back(where + ": the first focus is on " + Describe(focus) + ", not on the first input control " +
                       Describe(w) + " (a stray Enter there acts at once)");
      return;
    }
  }
}

// Clicks a button that throws something away, with every question answered No.
bool CheckAsksBeforeDiscarding(QWidget* window, QAbstractButton* button, const std::string& where,
                               DecliningPrompts& prompts, std::vector<std::string>& faults) {
  // Taken before the click, which may delete the button.
  const std::string name = Describe(button);
  const QString before = Snapshot(window);
  // Boxes from earlier buttons are still in the list; this index marks where those of this click
  // begin.
  const size_t asked = prompts.messages.size();
  button->click();
  ProcessEvents();
  // The result false tells ForEachButton that the window is gone and has to be opened again for
  // the buttons left.
  if (!window->isVisible()) {
    faults.push_back(where + ": " + name + " closed the window with its question answered No");
    return false;
  }
  bool question = false;
  for (size_t i = asked; i < prompts.messages.size(); ++i) {
    const UINT type = prompts.messages[i].type;
    // Only a box with Yes and No counts as a question. One with just OK, or OK and Cancel, is
    // passed over, so a change after it is reported as made without asking.
    if ((type & 0x0Fu) != MB_YESNO && (type & 0x0Fu) != MB_YESNOCANCEL) continue;
    question = true;
    // No is the second button in both kinds of box, so a stray Enter has to land on that one.
    if ((type & MB_DEFMASK) != MB_DEFBUTTON2)
      faults.push_back(where + ": the question of " + name + " (\"" + ui::ToQString(prompts.messages[i].text).toStdString() +
                       "\") has Yes, not No, as its default");
  }
  const bool changed = Snapshot(window) != before;
  // Without a change there is no fault here, asked or not: a button that clears a list already
  // empty may do so in silence.
  if (changed && !question) faults.push_back(where + ": " + name + " throws data away without asking first");
  if (changed && question) faults.push_back(where + ": " + name + " throws data away although the answer was No");
  return true;
}

// Enter on a focused button presses it and leaves the window open.
bool CheckEnterPresses(QWidget* window, QAbstractButton* button, const std::string& where,
                       std::vector<std::string>& faults) {
  const std::string name = Describe(button);
  // The window is made active first, so that the button really holds the keyboard focus when the
  // key arrives.
  QApplication::setActiveWindow(window);
  button->setFocus(Qt::TabFocusReason);
  int pressed = 0;
  // The signal is counted instead of looking for an effect, since a press may change nothing
  // visible. The slot writes to a local variable, so it has to be disconnected before this
  // function returns.
  const QMetaObject::Connection counting = QObject::connect(button, &QAbstractButton::clicked, [&pressed] { ++pressed; });
  // A higher count after the key press means that a nested dialog was opened and cancelled. Only
  // then is the focus expected back on the button, and not if the button was deleted or no longer
  // takes the focus.
  const int nestedBefore = NestedModalCloser::Closed();
  QPointer<QAbstractButton> opener = button;
  // If Enter went to the window's default button instead, the window closes or `pressed` stays 0;
  // either is reported below.
  PressKey(window, Qt::Key_Return);
  ProcessEvents();
  QObject::disconnect(counting);
  // A dialog the button opened gives the focus back to it when it closes.
  if (window->isVisible() && NestedModalCloser::Closed() > nestedBefore && opener && TakesTabFocus(opener) &&
      window->focusWidget() != opener)
    faults.push_back(where + ": after the dialog that " + name + " opened closed, the focus is on " +
                     (window->focusWidget() ? Describe(window->focusWidget()) : std::string("nothing")) +
                     ", not back on the button");
  if (!window->isVisible()) {
    faults.push_back(where + ": Enter on " + name + " closed the window instead of pressing the button");
    return false;
  }
  if (pressed != 1) faults.push_back(where + ": Enter on " + name + " pressed it " + std::to_string(pressed) + " times");
  return true;
}

// Relative luminance of an sRGB colour and the contrast ratio of two (WCAG 2.1).
double Luminance(QRgb c) {
  // Turns the stored channel value into linear light, 0 for none and 1 for full strength. The
  // three weights add up to 1, so white has a luminance of 1 and black of 0.
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. White and black
  // give 1.05 / 0.05 = 21, two equal colours 1. #777777 on white gives about 4.48 and just misses
  // a minimum of 4.5.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string Hex(QRgb c) { return QColor(c).name().toStdString(); }

// The colour behind what an area shows (its most frequent one) and the drawn colour that
// stands out from it most (the core of the glyphs, the outline of a box).
struct AreaColours {
  QRgb background = 0;
  QRgb foreground = 0;
  double ratio = 0;
  // False when the area was too small or held a single colour, so that there is nothing to
  // compare; CheckArea then reports no fault.
  bool measured = false;
};

AreaColours Measure(const QImage& image, QRect area) {
  AreaColours out;
  // Clipped first, because pixel() must not be asked for a place outside the image. Past the size
  // test at least two by two pixels remain, so `counts` has an entry for max_element to find.
  area = area.intersected(image.rect());
  if (area.width() < 2 || area.height() < 2) return out;
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  out.background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                     return a.second < b.second;
                   })->first;
  // Smoothed glyph edges lie between the text colour and the background and contrast less, so the
  // strongest colour is that of the strokes themselves. With 900 white, 60 grey and 40 black
  // pixels the background is white, the foreground black and the ratio 21.
  for (const auto& [colour, count] : counts) {
    const double r = Contrast(colour, out.background);
    if (r > out.ratio) {
      out.ratio = r;
      out.foreground = colour;
    }
  }
  out.measured = counts.size() > 1;
  return out;
}

void CheckArea(const QImage& image, QRect area, double minimum, const std::string& what, const std::string& where,
               std::vector<std::string>& faults) {
  const AreaColours c = Measure(image, area);
  if (!c.measured || c.ratio >= minimum) return;
  char ratio[16];
  // Rounded for the message only; the comparison above used the full value.
  std::snprintf(ratio, sizeof ratio, "%.1f", c.ratio);
  char need[16];
  std::snprintf(need, sizeof need, "%.1f", minimum);
  faults.push_back(where + ": " + what + " has a contrast of " + ratio + ":1 (" + Hex(c.foreground) + " on " +
                   Hex(c.background) + "), below " + need + ":1");
}

// The rectangle of `w` in the window's picture.
QRect InWindow(const QWidget* w, const QWidget* window, const QRect& local) {
  // Only the position is translated; nothing is scaled here, so the size stays.
  return QRect(w->mapTo(window, local.topLeft()), local.size());
}

void CheckViewContrast(QAbstractItemView* view, QWidget* window, const QImage& image, const std::string& where,
                       std::vector<std::string>& faults) {
  QAbstractItemModel* model = view->model();
  if (!model) return;
  const QRect visible = view->viewport()->rect();
  const int indicator = view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view);
  // A stack of parents, begun with the invisible root. Expanded tree rows are pushed as they are
  // met and their children visited later. The limit of 40 rows bounds the work on a long list, and
  // rows scrolled out of sight count towards it.
  std::vector<QModelIndex> pending{QModelIndex()};
  int measuredRows = 0;
  while (!pending.empty() && measuredRows < 40) {
    const QModelIndex parent = pending.back();
    pending.pop_back();
    for (int row = 0; row < model->rowCount(parent) && measuredRows < 40; ++row) {
      for (int column = 0; column < model->columnCount(parent); ++column) {
        const QModelIndex index = model->index(row, column, parent);
        // visualRect answers in viewport coordinates. Cutting it to the viewport drops what is
        // scrolled away, and a sliver less than 4 pixels high is not judged.
        QRect cell = view->visualRect(index).intersected(visible);
        if (cell.height() < 4) continue;
        const bool checkable = model->data(index, Qt::CheckStateRole).isValid();
        const QVariant decoration = model->data(index, Qt::DecorationRole);
        const bool decorated = decoration.canConvert<QIcon>() ? !qvariant_cast<QIcon>(decoration).isNull()
                                                              : !decoration.isNull();
        const std::string what = Describe(view) + ", row " + std::to_string(row + 1) + " column " +
                                 std::to_string(column + 1);
        // The box or icon at the left of the cell is measured apart from the text.
        const int lead = (checkable || decorated) ? std::max(cell.height(), indicator) + 6 : 0;
        // With a cell 20 pixels high and an indicator of 14, lead is 26: the box is sought in the
        // first 26 pixels and the text from there on. Measured together, a faint box would go
        // unnoticed beside dark text, because only the strongest contrast of an area counts.
        if (checkable) {
          const QRect box(cell.left(), cell.top(), std::min(lead, cell.width()), cell.height());
          CheckArea(image, InWindow(view->viewport(), window, box), 3.0, "the check box of " + what, where, faults);
        }
        if (!model->data(index, Qt::DisplayRole).toString().isEmpty()) {
          QRect text = cell.adjusted(lead, 1, -1, -1);
          CheckArea(image, InWindow(view->viewport(), window, text), 4.5, "the text of " + what, where, faults);
        }
      }
      ++measuredRows;
      if (auto* tree = qobject_cast<QTreeView*>(view); tree && tree->isExpanded(model->index(row, 0, parent)))
        pending.push_back(model->index(row, 0, parent));
    }
  }
}
}  // namespace

std::vector<std::string> AuditWindow(QWidget* window, const std::string& where) {
  // The checks append to `faults` and do not depend on one another, so their order only sets the
  // order of the lines.
  std::vector<std::string> faults;
  CheckMnemonics(window, where, faults);
  CheckNames(window, where, faults);
  CheckDescriptions(window, where, faults);
  CheckViews(window, where, faults);
  CheckTabOrder(window, where, faults);
  return faults;
}

std::vector<std::string> AuditContrast(QWidget* window, const std::string& where) {
  std::vector<std::string> faults;
  // The window is measured as it is painted, so its style and palette count. The conversion leaves
  // one known pixel format to read.
  const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal scale = image.width() / qreal(std::max(1, window->width()));
  // On a scaled screen the picture has more pixels than the widget: a window 800 wide grabbed at
  // 1600 gives a scale of 2, and a rectangle at 10, 5 of 100 by 20 is read at 20, 10 of 200 by 40.
  auto picture = [&](QRect r) {
    return QRect(qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale), qRound(r.height() * scale));
  };
  const QImage& img = image;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Greyed controls are left out, since they are meant to look faint.
    if (!Shown(w, window) || !w->isEnabled() || w->width() < 2 || w->height() < 2) continue;
    const std::string name = Describe(w);
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && label->pixmap().isNull()) {
      CheckArea(img, picture(InWindow(w, window, label->contentsRect())), 4.5, "the text of " + name, where, faults);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      // Check boxes and radio buttons are QAbstractButtons too, so this branch has to stand before
      // the general one. Here text and box are measured apart, with 4.5 for the text and 3.0 for
      // the box. The option serves only to ask the style where the two lie.
      auto* button = static_cast<QAbstractButton*>(w);
      QStyleOptionButton opt;
      opt.initFrom(button);
      opt.text = button->text();
      const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
      const QRect contents =
          w->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, w);
      const QRect box =
          w->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, w);
      if (!button->text().isEmpty())
        CheckArea(img, picture(InWindow(w, window, contents)), 4.5, "the text of " + name, where, faults);
      // The box and a margin of what is behind it.
      CheckArea(img, picture(InWindow(w, window, box.adjusted(-2, -2, 2, 2))), 3.0, "the box of " + name, where,
                faults);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
      // The inset keeps the button's frame out of the area. A dark outline would otherwise pass
      // for the text and hide a faint one.
      CheckArea(img, picture(InWindow(w, window, w->rect().adjusted(4, 4, -4, -4))), 4.5, "the text of " + name, where,
                faults);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->text().isEmpty()) {
      CheckArea(img, picture(InWindow(w, window, w->rect().adjusted(3, 3, -3, -3))), 4.5, "the text of " + name, where,
                faults);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !qobject_cast<QComboBox*>(view->parentWidget())) {
      CheckViewContrast(view, window, img, where, faults);
    }
  }
  return faults;
}

std::vector<std::string> AuditButtons(unsigned id) {
  std::vector<std::string> faults;
  // What the buttons would start or open stays in the test.
  RecordingLauncher launcher;
  // A request for help is answered with 1 and opens nothing. The opener in use before is kept, to
  // be put back at the end.
  const HelpOpener previousHelp =
      SetHelpOpener([](const std::u16string&, const std::u16string&, const std::u16string&) { return 1; });
  // One service for the three passes below. The lambdas may hold references to it and to `faults`
  // because OpenTemplate returns only after its window has closed.
  DecliningPrompts prompts;
  // The first focus is read in an opening of its own, before any press has moved it.
  OpenTemplate(id, [&](QWidget* window, const std::string& where) { CheckFirstFocus(window, where, faults); });
  ForEachButton(
      id, [](QAbstractButton* b) { return IsActionButton(b) && ThrowsAway(b); },
      [&](QWidget* window, QAbstractButton* button, const std::string& where) {
        return CheckAsksBeforeDiscarding(window, button, where, prompts, faults);
      });
  // Takes the action buttons except OK and Cancel, which are expected to close the window. Those
  // of the pass above come again, and their questions are answered No here too.
  ForEachButton(
      id, [](QAbstractButton* b) { return IsActionButton(b) && !ClosesTheWindow(b); },
      [&](QWidget* window, QAbstractButton* button, const std::string& where) {
        return CheckEnterPresses(window, button, where, faults);
      });
  // Put back by hand, unlike the prompt service, whose destructor does it, so a return added above
  // this line has to do it as well.
  SetHelpOpener(previousHelp);
  return faults;
}

void OpenTemplate(unsigned id, const std::function<void(QWidget*, const std::string&)>& steps) {
  const auto* info = ui::FindDialogTemplate(id);
  // ASSERT_NE leaves this function at once, so the steps do not run for an unknown id. It also
  // requires the function to return void.
  ASSERT_NE(info, nullptr) << "no template " << id;
  const std::string where =
      "template " + std::to_string(id) + " (" + ui::ToQString(info->caption).toStdString() + ")";
  std::unique_ptr<CWnd> sample = ui::MakeDialogSample(id);
  if (IsPageTemplate(id)) {
    // The sample may be a page, something else or null. Ownership moves only when the cast
    // succeeds: `page` takes the pointer and `sample` lets go of it, or both would delete it.
    // Otherwise `sample` keeps its object and a plain page is made from the id.
    std::unique_ptr<CPropertyPage> page(dynamic_cast<CPropertyPage*>(sample.get()));
    if (page) sample.release();
    if (!page) page = std::make_unique<CAdvPropertyPage>(id);
    // Declared after `page`, so it is destroyed first and does not outlive the page added to it.
    CAdvPropertySheet sheet(u"Sheet");
    // The sheet's own Help button joins OK, Cancel and Apply; a page with help adds none.
    sheet.m_psh.dwFlags |= PSH_HASHELP;
    if (auto* adv = dynamic_cast<CAdvPropertyPage*>(page.get()); adv && adv->m_strHelpSection.empty())
      adv->m_strHelpSection = u"9";
    static_cast<CPropertySheet&>(sheet).AddPage(page.get());
    RunModal([&](QWidget* window) { steps(window, where); });
    sheet.DoModal();
    return;
  }
  // Ownership moves as it does for a page. No sheet is needed around it, since the template brings
  // a button row of its own.
  std::unique_ptr<CDialog> dialog(dynamic_cast<CDialog*>(sample.get()));
  if (dialog) sample.release();
  if (!dialog) dialog = std::make_unique<CAdvDialog>(id);
  if (auto* adv = dynamic_cast<CAdvDialog*>(dialog.get()); adv && adv->m_strHelpSection.empty())
    adv->m_strHelpSection = u"9";
  RunModal([&](QWidget* window) { steps(window, where); });
  dialog->DoModal();
}
}  // namespace pelorn::test
