#include "KeyCustomization.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLabel>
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
         key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

// A key box that takes one key: once a key is pressed it stops recording and hands the focus
// on, so that Enter means OK. It keeps the key as pressed (a key sequence box drops the
// number pad's flag and the Shift of a punctuation character) and shows it as it is bound.
class OneKeyEdit : public QKeySequenceEdit {
 public:
  OneKeyEdit(QWidget* parent, QWidget* next) : QKeySequenceEdit(parent), m_next(next) {}

  std::optional<QKeyCombination> Pressed() const { return m_pressed; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (IsModifierKey(event->key())) {
      QKeySequenceEdit::keyPressEvent(event);  // shows the modifiers held so far
      return;
    }
    m_pressed = event->keyCombination();
    const std::optional<ACCEL> accel = ui::AccelFromKeyCombination(*m_pressed);
    setKeySequence(accel ? ui::KeySequenceFromAccel(*accel) : QKeySequence(*m_pressed));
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
  if (dialog.exec() != QDialog::Accepted || edit->keySequence().isEmpty()) return std::nullopt;
  return edit->Pressed();
}

}  // namespace

bool CustomizeKey(QWidget* window, CWnd* owner, QString& message) {
  const std::optional<QKeyCombination> keys = AskForKey(window);
  if (!keys) {
    message = QStringLiteral("No key was chosen");
    return false;
  }
  const std::optional<ACCEL> accel = ui::AccelFromKeyCombination(*keys);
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
