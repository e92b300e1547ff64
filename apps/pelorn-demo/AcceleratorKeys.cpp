/*
 * Decides which pressed keys the window must match against the key map itself, finds their
 * command, and collects the letters and digits bound to Alt alone.
 */
#include "AcceleratorKeys.h"

#include <pelorn/platform/ui/KeyTranslation.h>

namespace pelorn::demo {

bool IsKeyOutsideQtShortcuts(QKeyCombination keys) {
  if (keys.key() == Qt::Key_Cancel) return true;
  const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
  if (!(modifiers & Qt::KeypadModifier)) return false;
  const UINT vk = ui::VirtualKeyFromQtKey(keys.key(), modifiers);
  // The number pad's 5 translates to another virtual key once the keypad flag is dropped, so it
  // qualifies; a keypad arrow gives the same key both ways and does not.
  return vk != 0 && vk != ui::VirtualKeyFromQtKey(keys.key(), modifiers & ~Qt::KeypadModifier);
}

std::optional<unsigned short> CommandOfKeyOutsideQtShortcuts(const std::vector<ACCEL>& entries, QKeyCombination keys) {
  if (!IsKeyOutsideQtShortcuts(keys)) return std::nullopt;
  const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
  return ui::MatchAccelerator(entries, ui::VirtualKeyFromQtKey(keys.key(), modifiers), modifiers & Qt::ShiftModifier,
                              modifiers & Qt::ControlModifier, modifiers & Qt::AltModifier);
}

QSet<QChar> AltLetterKeys(const std::vector<ACCEL>& entries) {
  QSet<QChar> keys;
  for (const ACCEL& entry : entries) {
    // Other flag bits are ignored, but Ctrl or Shift beside Alt rules an entry out.
    if ((entry.fVirt & (FVIRTKEY | FALT | FCONTROL | FSHIFT)) != (FVIRTKEY | FALT)) continue;
    if ((entry.key >= 'A' && entry.key <= 'Z') || (entry.key >= '0' && entry.key <= '9'))
      keys.insert(QChar(static_cast<char16_t>(entry.key)).toLower());
  }
  return keys;
}

}  // namespace pelorn::demo
