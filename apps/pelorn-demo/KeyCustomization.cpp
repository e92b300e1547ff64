#include "KeyCustomization.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <optional>

#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyBindingEdit.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/KeyTranslation.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/quick_commands/KeyCustomizeDlg.h>

namespace pelorn::demo {

namespace {

bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr || key == Qt::Key_unknown || key == 0;  // 0: a key Qt has no code for
}

// The binding of a pressed key, when the key map can name it: a key without a key name (the
// number pad's decimal key, Caps Lock, a letter of another alphabet) cannot be written.
std::optional<ACCEL> BindableAccel(QKeyCombination keys) {
  const std::optional<ACCEL> accel = ui::AccelFromKeyCombination(keys);
  if (!accel) return std::nullopt;
  std::u16string text = KeyTextFromAccel(*accel);
  ACCEL parsed{};
  if (!AccelFromKeyText(text, parsed)) return std::nullopt;
  return accel;
}

// A key box that takes one key: once a key is pressed it stops recording and hands the focus
// on, so that Enter means OK. It keeps the key as pressed (with the number pad's flag and the
// Shift of a punctuation character) and shows it in the key map's words ("Num 5"), as the
// next dialog and the menus show it; every key, Tab too, is recorded, none runs a shortcut.
class OneKeyEdit : public QLineEdit {
 public:
  OneKeyEdit(QWidget* parent, QWidget* next) : QLineEdit(parent), m_next(next) {
    setReadOnly(true);
    setPlaceholderText(QStringLiteral("Press a key"));
  }

  std::optional<QKeyCombination> Pressed() const { return m_pressed; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
    return QLineEdit::event(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const QKeyCombination pressed = ui::PressedKeyCombination(*event);
    if (IsModifierKey(pressed.key())) {
      // The modifiers held so far, in the key map's order.
      ACCEL held{};
      if (event->modifiers() & Qt::ControlModifier) held.fVirt |= FCONTROL;
      if (event->modifiers() & Qt::ShiftModifier) held.fVirt |= FSHIFT;
      if (event->modifiers() & Qt::AltModifier) held.fVirt |= FALT;
      setText(ui::ToQString(KeyTextFromAccel(held)));
      return;
    }
    m_pressed = pressed;
    const std::optional<ACCEL> accel = BindableAccel(*m_pressed);
    // A key the key map cannot name is shown in Qt's words; it is refused after OK.
    setText(accel ? ui::ToQString(KeyTextFromAccel(*accel))
                  : QKeySequence(*m_pressed).toString(QKeySequence::NativeText));
    m_next->setFocus(Qt::TabFocusReason);
  }

 private:
  QWidget* m_next;
  std::optional<QKeyCombination> m_pressed;
};

// The key the person presses, or nothing when cancelled.
std::optional<QKeyCombination> AskForKey(QWidget* window) {
  QDialog dialog(window);
  dialog.setWindowTitle(QStringLiteral("Customise a Key"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("Press the &key to bind:"), &dialog);
  auto* next = new QLabel(QStringLiteral("What it does is chosen next."), &dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  auto* edit = new OneKeyEdit(&dialog, buttons->button(QDialogButtonBox::Ok));
  edit->setObjectName(QStringLiteral("keyEdit"));
  edit->setAccessibleName(QStringLiteral("Key"));
  label->setBuddy(edit);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(next);
  layout->addWidget(buttons);
  dialog.setMinimumWidth(360);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QWidget::setTabOrder(edit, buttons);
  edit->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return edit->Pressed();
}

}  // namespace

bool CustomizeKey(QWidget* window, CWnd* owner, QString& message) {
  const std::optional<QKeyCombination> keys = AskForKey(window);
  if (!keys) {
    message = QStringLiteral("No key was chosen");
    return false;
  }
  const std::optional<ACCEL> accel = BindableAccel(*keys);
  if (!accel) {
    message = QStringLiteral("%1 cannot be bound").arg(QKeySequence(*keys).toString(QKeySequence::NativeText));
    return false;
  }
  std::u16string key = KeyTextFromAccel(*accel);
  CKeyCustomizeDlg dialog(key, CKeyCustomizeDlg::GetFunctionString(0), u"", u"", 0, 0, owner);
  if (dialog.DoModal() != IDOK) {
    message = QStringLiteral("The key map is unchanged");
    return false;
  }
  int function = 0;
  for (int kind = 0; kind <= 4; ++kind) {
    if (CKeyCustomizeDlg::GetFunctionString(kind) == dialog.m_strFunction) function = kind;
  }
  CKeymapFile file(pelorn::kDefaultAcceleratorTableId, nullptr);
  if (pelorn::SetKeyBinding(file, key, function, dialog.m_strAction, dialog.m_strParameter, dialog.m_strDescription) !=
          pelorn::KeyBindingFault::kNone ||
      !file.Write()) {
    message = QStringLiteral("The key map file could not be written: ") + ui::ToQString(file.GetPath());
    return false;
  }
  message = QStringLiteral("Bound ") + ui::ToQString(key);
  return true;
}

}  // namespace pelorn::demo
