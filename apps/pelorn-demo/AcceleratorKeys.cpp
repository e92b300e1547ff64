/*
 * Translates accelerator table entries, which use Windows key codes, into what Qt understands. An
 * entry's key is mapped to a Qt key first and its modifier flags are added after; an entry with no
 * Qt key gives an empty sequence. A second function picks out the letters and digits that entries
 * bind to Alt alone.
 */
#include "AcceleratorKeys.h"

#include <pelorn/platform/VirtualKeys.h>

namespace pelorn::demo {
namespace {

// The Qt key of a virtual-key code (Windows values; punctuation keys as the US layout has
// them), with the keypad flag for the number pad's keys; 0 when there is none.
int QtKeyFromVirtualKey(unsigned vk, bool& keypad) {
  keypad = false;
  // Letters and digits have the same value in both systems, their ASCII code, so they pass
  // through.
  if (vk >= 'A' && vk <= 'Z') return static_cast<int>(vk);
  if (vk >= '0' && vk <= '9') return static_cast<int>(vk);
  // Both sides number the function keys in a row: VK_F5 is 4 above VK_F1 and so becomes Key_F5.
  if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
    keypad = true;
    return Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0);
  }
  struct Pair {
    unsigned vk;
    int qt;
    bool keypad;
  };
  static constexpr Pair kKeys[] = {
      {VK_BACK, Qt::Key_Backspace, false},   {VK_TAB, Qt::Key_Tab, false},
      {VK_RETURN, Qt::Key_Return, false},    {VK_PAUSE, Qt::Key_Pause, false},
      {VK_ESCAPE, Qt::Key_Escape, false},    {VK_SPACE, Qt::Key_Space, false},
      {VK_PRIOR, Qt::Key_PageUp, false},     {VK_NEXT, Qt::Key_PageDown, false},
      {VK_END, Qt::Key_End, false},          {VK_HOME, Qt::Key_Home, false},
      {VK_LEFT, Qt::Key_Left, false},        {VK_UP, Qt::Key_Up, false},
      {VK_RIGHT, Qt::Key_Right, false},      {VK_DOWN, Qt::Key_Down, false},
      {VK_INSERT, Qt::Key_Insert, false},    {VK_DELETE, Qt::Key_Delete, false},
      {VK_MULTIPLY, Qt::Key_Asterisk, true}, {VK_ADD, Qt::Key_Plus, true},
      {VK_SUBTRACT, Qt::Key_Minus, true},    {VK_DECIMAL, Qt::Key_Period, true},
      {VK_DIVIDE, Qt::Key_Slash, true},      {VK_NUMLOCK, Qt::Key_NumLock, false},
      {VK_SCROLL, Qt::Key_ScrollLock, false}, {VK_OEM_1, Qt::Key_Semicolon, false},
      {VK_OEM_PLUS, Qt::Key_Equal, false},   {VK_OEM_COMMA, Qt::Key_Comma, false},
      {VK_OEM_MINUS, Qt::Key_Minus, false},  {VK_OEM_PERIOD, Qt::Key_Period, false},
      {VK_OEM_2, Qt::Key_Slash, false},      {VK_OEM_3, Qt::Key_QuoteLeft, false},
      {VK_OEM_4, Qt::Key_BracketLeft, false}, {VK_OEM_5, Qt::Key_Backslash, false},
      {VK_OEM_6, Qt::Key_BracketRight, false}, {VK_OEM_7, Qt::Key_Apostrophe, false},
  };
  for (const Pair& p : kKeys) {
    if (p.vk == vk) {
      keypad = p.keypad;
      return p.qt;
    }
  }
  return 0;
}

}  // namespace

QKeySequence KeySequenceFromAccel(const ACCEL& entry) {
  int key = 0;
  bool keypad = false;
  // The flag tells whether key holds a virtual-key code or a character, as the same number can
  // mean different keys: 0x70 is F1 as a code but "p" as a character.
  if (entry.fVirt & FVIRTKEY) {
    key = QtKeyFromVirtualKey(entry.key, keypad);
  } else if (entry.key > 0x20 && entry.key < 0x7F) {
    // A character entry: the character itself (letters by their key).
    key = (entry.key >= 'a' && entry.key <= 'z') ? entry.key - 'a' + 'A' : entry.key;
  }
  if (key == 0) return {};
  Qt::KeyboardModifiers modifiers;
  if (entry.fVirt & FSHIFT) modifiers |= Qt::ShiftModifier;
  if (entry.fVirt & FCONTROL) modifiers |= Qt::ControlModifier;
  if (entry.fVirt & FALT) modifiers |= Qt::AltModifier;
  if (keypad) modifiers |= Qt::KeypadModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

QSet<QChar> AltLetterKeys(const std::vector<ACCEL>& entries) {
  QSet<QChar> keys;
  for (const ACCEL& entry : entries) {
    // Only an exact Alt entry passes: Alt+Shift+F is left out, and so is a character entry with
    // Alt. Flags outside these four are ignored.
    if ((entry.fVirt & (FVIRTKEY | FALT | FCONTROL | FSHIFT)) != (FVIRTKEY | FALT)) continue;
    // Letters are kept in lower case, so a lookup must use it too: F is stored as "f".
    if ((entry.key >= 'A' && entry.key <= 'Z') || (entry.key >= '0' && entry.key <= '9'))
      keys.insert(QChar(static_cast<char16_t>(entry.key)).toLower());
  }
  return keys;
}

}  // namespace pelorn::demo
