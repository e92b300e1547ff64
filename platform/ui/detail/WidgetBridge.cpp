#include <pelorn/platform/ui/detail/WidgetBridge.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTextEdit>
#include <QVariant>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include <pelorn/platform/ui/KeyTranslation.h>
#include <pelorn/platform/ui/detail/ControlNames.h>
#include <pelorn/platform/ui/detail/ControlWidgets.h>
#include <pelorn/platform/ui/detail/DialogWindow.h>
#include <pelorn/platform/ui/Wnd.h>

namespace pelorn::ui::detail {
namespace {
// What the framework knows of a widget: its control identifier, its wrapper window and whether
// it is a dialog's root. Kept beside the widget, not in Qt properties, since a property is
// found by name through the class's whole property list and every control lookup reads these
// for each widget of a dialog. An entry counts only while its widget lives: a later widget at
// the same address finds the old entry's pointer cleared and starts afresh.
struct WidgetTags {
  QPointer<QWidget> widget;
  int id = 0;
  CWnd* wrapper = nullptr;
  bool root = false;
};

// Intentionally never destroyed: widgets may still be asked about while statics go.
std::unordered_map<const QWidget*, WidgetTags>& TagTable() {
  static auto* table = new std::unordered_map<const QWidget*, WidgetTags>();
  return *table;
}

const WidgetTags* FindTags(const QWidget* widget) {
  auto& table = TagTable();
  const auto it = table.find(widget);
  if (it == table.end() || it->second.widget.data() != widget) return nullptr;
  return &it->second;
}

WidgetTags& TagsOf(QWidget* widget) {
  auto& table = TagTable();
  static size_t sweepAt = 1024;
  if (table.size() >= sweepAt) {
    // The entries of widgets that are gone.
    std::erase_if(table, [](const auto& entry) { return entry.second.widget.isNull(); });
    sweepAt = std::max<size_t>(1024, 2 * table.size());
  }
  WidgetTags& tags = table[widget];
  if (tags.widget.data() != widget) tags = WidgetTags{widget};
  return tags;
}
}  // namespace

void SetControlId(QWidget* widget, int id) { TagsOf(widget).id = id; }

int ControlId(const QWidget* widget) {
  const WidgetTags* tags = widget ? FindTags(widget) : nullptr;
  return tags ? tags->id : 0;
}

void SetWrapper(QWidget* widget, CWnd* wnd) { TagsOf(widget).wrapper = wnd; }

CWnd* Wrapper(const QWidget* widget) {
  const WidgetTags* tags = widget ? FindTags(widget) : nullptr;
  return tags ? tags->wrapper : nullptr;
}

void MarkDialogRoot(QWidget* widget) { TagsOf(widget).root = true; }

bool IsDialogRoot(const QWidget* widget) {
  const WidgetTags* tags = FindTags(widget);
  return tags && tags->root;
}

// Searches depth first in child order, so a match nested in an earlier child wins over a direct
// later one: with children A (holding id 7) and B (id 7), the control inside A is returned. A
// nested dialog root can match by its own id, but its contents are skipped, so equal ids on two
// pages do not collide.
QWidget* FindControl(const QWidget* root, int id) {
  if (!root) return nullptr;
  for (QObject* child : root->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow()) continue;
    if (ControlId(w) == id) return w;
    if (IsDialogRoot(w)) continue;
    if (QWidget* found = FindControl(w, id)) return found;
  }
  return nullptr;
}

// A combo box that is not editable returns null here, which lets the text functions below fall
// through to their own combo box branch.
QLineEdit* TextEditOf(const QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(const_cast<QWidget*>(widget))) return edit;
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->lineEdit();
  return widget ? widget->findChild<QLineEdit*>(QStringLiteral("pelornEdit"),
                                                Qt::FindDirectChildrenOnly)
                : nullptr;
}

QString ControlText(const QWidget* widget) {
  if (!widget) return {};
  if (QLineEdit* edit = TextEditOf(widget)) return edit->text();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return plain->toPlainText();
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return widget->windowTitle();
}

// Setting an edit's text emits textChanged, so a connected edit sends EN_CHANGE for changes made
// by code as well as for typing.
void SetControlText(QWidget* widget, const QString& text) {
  if (!widget) return;
  if (QLineEdit* edit = TextEditOf(widget)) {
    edit->setText(text);
    edit->setCursorPosition(0);  // as a native edit box, a long text shows its start
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    plain->setPlainText(text);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
    RefreshLabelTargets(label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // MatchFixedString compares whole items without regard to case. Text that no item has gives
    // -1, which clears the selection.
    int index = combo->findText(text, Qt::MatchFixedString);
    combo->setCurrentIndex(index);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(text);
  } else {
    widget->setWindowTitle(text);
  }
}

// The check box is tested before the general button because only it can report the third state.
UINT ControlCheck(const QWidget* widget) {
  if (auto* check = qobject_cast<const QCheckBox*>(widget)) {
    switch (check->checkState()) {
      case Qt::Checked: return BST_CHECKED;
      case Qt::PartiallyChecked: return BST_INDETERMINATE;
      default: return BST_UNCHECKED;
    }
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
  }
  return BST_UNCHECKED;
}

// The box stays tristate once it has been set indeterminate, so the user's clicks then also step
// through three states. A state other than the two named ones clears the check.
void SetControlCheck(QWidget* widget, UINT state) {
  if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    if (state == BST_INDETERMINATE) check->setTristate(true);
    check->setCheckState(state == BST_CHECKED         ? Qt::Checked
                         : state == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (qobject_cast<QRadioButton*>(widget) && state != BST_CHECKED && button->isChecked()) {
      // An exclusive group does not let its checked button be cleared directly.
      bool exclusive = button->autoExclusive();
      button->setAutoExclusive(false);
      button->setChecked(false);
      button->setAutoExclusive(exclusive);
    } else {
      button->setChecked(state == BST_CHECKED);
    }
  }
}

// Starts at the parent, so a control is never its own target. The window itself is still examined
// before the loop ends, but not its owner, so a dialog's notifications stay within the dialog.
CWnd* NotifyTarget(const QWidget* control) {
  for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (CWnd* wnd = Wrapper(w)) return wnd;
    if (w->isWindow()) break;
  }
  return nullptr;
}

// The id fills the low word and the code the high word: id 100 with code 2 packs to 0x00020064.
// When the control's own wrapper handles the message, the parent never hears of it. A control
// without a wrapper sends a null lParam, and the receiver has only the id to go by.
void NotifyCommand(QWidget* control, UINT code) {
  const WPARAM wParam = MAKEWPARAM(static_cast<unsigned>(ControlId(control)), code);
  CWnd* self = Wrapper(control);
  LRESULT result = 0;
  if (self && self->OnChildNotify(WM_COMMAND, wParam, reinterpret_cast<LPARAM>(self), &result))
    return;
  if (CWnd* target = NotifyTarget(control)) {
    target->SendMessage(WM_COMMAND, wParam, reinterpret_cast<LPARAM>(self));
  }
}

// The caller sets the code. The header travels by address, so a longer structure that begins with
// it can be passed and the receiver may write answers into it.
LRESULT NotifyParent(QWidget* control, NMHDR& hdr) {
  CWnd* self = Wrapper(control);
  hdr.hwndFrom = self;
  hdr.idFrom = static_cast<UINT_PTR>(ControlId(control));
  LRESULT result = 0;
  if (self && self->OnChildNotify(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr), &result))
    return result;
  CWnd* target = NotifyTarget(control);
  return target ? target->SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

// Not offered to the control's own wrapper first, unlike commands and notifies. The position
// shares wParam with the code and has 16 bits: code 5 at position 300 packs to 0x012C0005.
void NotifyScroll(QWidget* control, UINT code, int position, bool vertical) {
  const WPARAM wParam = MAKEWPARAM(code, static_cast<unsigned>(position));
  CWnd* self = Wrapper(control);
  if (CWnd* target = NotifyTarget(control)) {
    target->SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL, wParam,
                        reinterpret_cast<LPARAM>(self));
  }
}

namespace {
// Win32 trackbars call growing values down and shrinking ones up, hence Add maps to DOWN and the
// minimum to TOP.
UINT TrackCode(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return TB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return TB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return TB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return TB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return TB_TOP;
    case QAbstractSlider::SliderToMaximum: return TB_BOTTOM;
    default: return TB_THUMBTRACK;
  }
}
}  // namespace

// Call once per control, since a second call would connect again and double each message. The
// control is also the context object of its connections, so they end with it.
void ConnectStandardNotifications(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button] { NotifyCommand(button, BN_CLICKED); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit] { NotifyCommand(edit, EN_CHANGE); });
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    QObject::connect(plain, &QPlainTextEdit::textChanged, plain,
                     [plain] { NotifyCommand(plain, EN_CHANGE); });
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo] { NotifyCommand(combo, CBN_SELCHANGE); });
    // Checked only now, so a combo box must be made editable before this call to send
    // CBN_EDITCHANGE.
    if (combo->lineEdit()) {
      QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                       [combo] { NotifyCommand(combo, CBN_EDITCHANGE); });
    }
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
    const bool vertical = slider->orientation() == Qt::Vertical;
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider,
                     [slider, vertical](int action) {
                       if (action == QAbstractSlider::SliderMove) return;  // sliderMoved below
                       // Qt emits actionTriggered after moving sliderPosition but before updating
                       // value. With value 10 and a page step of 5, this sends 15 while value()
                       // still returns 10.
                       NotifyScroll(slider, TrackCode(action), slider->sliderPosition(), vertical);
                     });
    QObject::connect(slider, &QAbstractSlider::sliderMoved, slider, [slider, vertical](int pos) {
      NotifyScroll(slider, TB_THUMBTRACK, pos, vertical);
    });
    QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, [slider, vertical] {
      NotifyScroll(slider, TB_THUMBPOSITION, slider->value(), vertical);
      NotifyScroll(slider, TB_ENDTRACK, slider->value(), vertical);
    });
    // Every change of position redraws the slider; its redraw notification follows it.
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [slider] {
      NMHDR hdr;
      hdr.code = NM_CUSTOMDRAW;
      NotifyParent(slider, hdr);
    });
  }
}

namespace {
// The wrappers from the focus widget up to its window, innermost first.
std::vector<CWnd*> WrapperChain(QWidget* widget) {
  // The walk ends at the window, whose wrapper is included, so keys pressed in a dialog do not
  // reach its owner's wrappers.
  std::vector<CWnd*> chain;
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (CWnd* wnd = Wrapper(w)) chain.push_back(wnd);
    if (w->isWindow()) break;
  }
  return chain;
}

bool PreTranslate(const std::vector<CWnd*>& chain, MSG& msg) {
  for (CWnd* wnd : chain) {
    if (wnd->PreTranslateMessage(&msg)) return true;
  }
  return false;
}

// A control that would take an Alt key's character as typed text or as a search: a box, a
// combo box, a list. Key recorders and other widgets of their own get every key.
bool TypesCharacters(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget);
}

bool RouteKeyPress(QWidget* receiver, QKeyEvent* event) {
  std::vector<CWnd*> chain = WrapperChain(receiver);
  if (chain.empty()) return false;
  const QKeyCombination pressed = PressedKeyCombination(*event);
  const UINT vk = VirtualKeyFromQtKey(pressed.key(), pressed.keyboardModifiers());
  const Qt::KeyboardModifiers mods = event->modifiers();
  MSG msg;
  msg.hwnd = static_cast<HWND>(Wrapper(receiver) ? Wrapper(receiver) : chain.front());
  if (vk != 0) {
    msg.message = (mods & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = vk;
    if (PreTranslate(chain, msg)) return true;
    for (CWnd* wnd : chain) {
      auto cmd = MatchAccelerator(wnd->GetAccelerators(), vk, mods & Qt::ShiftModifier,
                                  mods & Qt::ControlModifier, mods & Qt::AltModifier);
      if (cmd) {
        wnd->SendMessage(WM_COMMAND, MAKEWPARAM(*cmd, 1), 0);
        return true;
      }
    }
  }
  // Ctrl+Tab, Ctrl+PgDn, ... switch a sheet's pages from every control.
  if (SendPageKeyToSheet(receiver, event)) return true;
  const QString text = event->text();
  // In a dialog Alt with a character is a mnemonic, never text: one that no label or button
  // has leaves the focused box as it was (Qt would type the character or search a list by it).
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !text.isEmpty() && text.at(0).isPrint() &&
      TypesCharacters(receiver) && IsDialogRoot(receiver->window()))
    return true;
  if (text.isEmpty() || (mods & (Qt::ControlModifier | Qt::AltModifier))) return false;
  bool consumed = false;
  for (QChar ch : text) {
    if (!ch.isPrint()) continue;
    msg.message = WM_CHAR;
    msg.wParam = ch.unicode();
    if (PreTranslate(chain, msg)) consumed = true;
  }
  return consumed;
}

class EventBridge : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      // The filter also sees the event on its way through the QWindow behind the widget; that is
      // no QWidget, so the cast gives null and the key is not routed twice.
      auto* widget = qobject_cast<QWidget*>(watched);
      // A key event travels up to the parents when ignored; route it once, at its target.
      QWidget* focus = QApplication::focusWidget();
      if (widget && (widget == focus || (!focus && widget->isWindow()))) {
        return RouteKeyPress(widget, static_cast<QKeyEvent*>(event));
      }
    } else if (event->type() == QEvent::Resize && watched->isWidgetType()) {
      if (CWnd* wnd = Wrapper(static_cast<QWidget*>(watched))) {
        auto* resize = static_cast<QResizeEvent*>(event);
        // Runs before the widget's own resizeEvent, though its geometry is already the new one.
        // The event then continues to the widget.
        wnd->OnSize(0, resize->size().width(), resize->size().height());
      }
    }
    return false;
  }
};
}  // namespace

void EnsureEventBridge() {
  // The application owns the bridge, and the QPointer turns null when it is destroyed, so a later
  // application object gets a new filter. A call made before any application exists does nothing
  // and has to be repeated.
  static QPointer<EventBridge> bridge;
  if (bridge || !QApplication::instance()) return;
  bridge = new EventBridge(QApplication::instance());
  QApplication::instance()->installEventFilter(bridge);
}

}  // namespace pelorn::ui::detail

namespace pelorn::ui::detail {
// Only records the mark; which radio buttons exclude each other in Qt still depends on their
// parent or button group.
void MarkRadioGroupStart(QWidget* radio) { radio->setProperty("pelornGroupStart", true); }
}  // namespace pelorn::ui::detail
