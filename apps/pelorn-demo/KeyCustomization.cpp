/*
 * Binds one key in the custom key map file through two dialogs in a row. The first records a key
 * press, which is turned into an accelerator entry and then into the key text the map uses. The
 * second asks what that key does, and its answer is stored under the key text. Cancelling either
 * dialog, or pressing a key that cannot be bound, ends the run before the key map file object is
 * created. Each way out sets a message for the caller to show.
 */
#include "KeyCustomization.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyBindingEdit.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/KeyTranslation.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/quick_commands/KeyCustomizeDlg.h>

namespace pelorn::demo {

// Ctrl+Shift+K gives the virtual key of K with FVIRTKEY, FSHIFT and FCONTROL set. Other modifiers,
// such as Meta, are not carried over. 0x10, 0x11 and 0x12 are the virtual keys of Shift, Ctrl and
// Alt.
std::optional<ACCEL> AccelFromKeyCombination(QKeyCombination keys) {
  const UINT vk = ui::VirtualKeyFromQtKey(keys.key());
  if (vk == 0 || vk == 0x10 || vk == 0x11 || vk == 0x12) return std::nullopt;  // none, or a modifier alone
  ACCEL accel;
  accel.fVirt = FVIRTKEY;
  if (keys.keyboardModifiers() & Qt::ShiftModifier) accel.fVirt |= FSHIFT;
  if (keys.keyboardModifiers() & Qt::ControlModifier) accel.fVirt |= FCONTROL;
  if (keys.keyboardModifiers() & Qt::AltModifier) accel.fVirt |= FALT;
  accel.key = static_cast<unsigned short>(vk);
  return accel;
}

namespace {

// A key box that takes one key: once a key is pressed it stops recording and hands the focus
// on, so that Enter means OK.
class OneKeyEdit : public QKeySequenceEdit {
 public:
  OneKeyEdit(QWidget* parent, QWidget* next) : QKeySequenceEdit(parent), m_next(next) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The base class records the press first, so that keySequence() below already includes it.
    QKeySequenceEdit::keyPressEvent(event);
    if (keySequence().isEmpty()) return;  // a modifier alone
    // The base class can collect several keys into one sequence. Cutting it to the first and
    // moving the focus away keeps the next press, often Enter, from being recorded as a second
    // key.
    setKeySequence(QKeySequence(keySequence()[0]));
    m_next->setFocus(Qt::TabFocusReason);
  }

 private:
  // Not owned: a widget of the same dialog, here its OK button.
  QWidget* m_next;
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
  // OK without a recorded key counts as cancelling, so the sequence is not empty when its first
  // key is read below.
  if (dialog.exec() != QDialog::Accepted || edit->keySequence().isEmpty()) return std::nullopt;
  return edit->keySequence()[0];
}

}  // namespace

bool CustomizeKey(QWidget* window, CWnd* owner, QString& message) {
  const std::optional<QKeyCombination> keys = AskForKey(window);
  if (!keys) {
    message = QStringLiteral("No key was chosen");
    return false;
  }
  const std::optional<ACCEL> accel = AccelFromKeyCombination(*keys);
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
  // The dialog returns the function as its display text, so the number is found by comparing that
  // text with the names of kinds 0 to 4. It stays 0 when none matches.
  int function = 0;
  for (int kind = 0; kind <= 4; ++kind) {
    if (CKeyCustomizeDlg::GetFunctionString(kind) == dialog.m_strFunction) function = kind;
  }
  CKeymapFile file(pelorn::kDefaultAcceleratorTableId, nullptr);
  // Write runs only if the binding was accepted, so a refused binding leaves the file as it was.
  // Both failures give the same message.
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
