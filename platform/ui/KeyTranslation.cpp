#include <pelorn/platform/ui/KeyTranslation.h>

#include <QChar>
#include <Qt>

#include <pelorn/platform/KeyboardLayout.h>
#include <pelorn/platform/VirtualKeys.h>

namespace pelorn::ui {
namespace {

// The keys that are neither a letter, a digit, a function key nor a character of the
// keyboard layout. Searched in order in both directions: from a Qt key the first entry with
// that key and keypad flag, from a virtual key the first entry with that code.
struct KeyPair {
  int qt;
  bool keypad;
  UINT vk;
};
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, false, VK_BACK},    {Qt::Key_Tab, false, VK_TAB},
    {Qt::Key_Backtab, false, VK_TAB},       {Qt::Key_Clear, true, VK_CLEAR},
    {Qt::Key_Clear, false, VK_CLEAR},       {Qt::Key_Return, false, VK_RETURN},
    {Qt::Key_Enter, true, VK_RETURN},       {Qt::Key_Enter, false, VK_RETURN},
    {Qt::Key_Shift, false, VK_SHIFT},       {Qt::Key_Control, false, VK_CONTROL},
    {Qt::Key_Alt, false, VK_MENU},          {Qt::Key_Pause, false, VK_PAUSE},
    {Qt::Key_Cancel, false, VK_CANCEL},     {Qt::Key_CapsLock, false, VK_CAPITAL},
    {Qt::Key_Escape, false, VK_ESCAPE},     {Qt::Key_Space, false, VK_SPACE},
    {Qt::Key_PageUp, false, VK_PRIOR},      {Qt::Key_PageDown, false, VK_NEXT},
    {Qt::Key_End, false, VK_END},           {Qt::Key_Home, false, VK_HOME},
    {Qt::Key_Left, false, VK_LEFT},         {Qt::Key_Up, false, VK_UP},
    {Qt::Key_Right, false, VK_RIGHT},       {Qt::Key_Down, false, VK_DOWN},
    {Qt::Key_Print, false, VK_SNAPSHOT},    {Qt::Key_Insert, false, VK_INSERT},
    {Qt::Key_Delete, false, VK_DELETE},     {Qt::Key_Menu, false, VK_APPS},
    {Qt::Key_NumLock, false, VK_NUMLOCK},   {Qt::Key_ScrollLock, false, VK_SCROLL},
    // The number pad's operators; its decimal key types "," on some layouts.
    {Qt::Key_Asterisk, true, VK_MULTIPLY},  {Qt::Key_Plus, true, VK_ADD},
    {Qt::Key_Minus, true, VK_SUBTRACT},     {Qt::Key_Period, true, VK_DECIMAL},
    {Qt::Key_Comma, true, VK_DECIMAL},      {Qt::Key_Slash, true, VK_DIVIDE},
};

constexpr int kFunctionKeys = 24;

std::optional<UINT> FromTable(int qtKey, bool keypad) {
  for (const KeyPair& p : kKeys)
    if (p.qt == qtKey && p.keypad == keypad) return p.vk;
  return std::nullopt;
}

}  // namespace

UINT VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers & Qt::KeypadModifier;
  if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return VK_NUMPAD0 + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<UINT>(qtKey);  // 'A'..'Z'
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<UINT>(qtKey);  // '0'..'9'
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys) return VK_F1 + (qtKey - Qt::Key_F1);
  // The number pad's other keys, then the keys it shares with the main block (its arrows and
  // Home with Num Lock off, its Enter).
  if (keypad) {
    if (auto vk = FromTable(qtKey, true)) return *vk;
  }
  if (auto vk = FromTable(qtKey, false)) return *vk;
  // A character: the key of the layout that types it (Qt names letters in upper case). A
  // character typed with AltGr has no key of its own: Qt reports no modifier for AltGr, so its
  // key would read as that key pressed alone ("@" on the German layout is AltGr+Q, not Q).
  if (qtKey > 0x20 && qtKey <= 0xFFFF) {
    const char16_t ch = QChar(static_cast<char16_t>(qtKey)).toLower().unicode();
    const short scan = VkKeyScanExW(ch, nullptr);
    constexpr int kCtrlOrAlt = 2 | 4;
    if (scan != -1 && ((scan >> 8) & kCtrlOrAlt) == 0) return static_cast<UINT>(scan & 0xFF);
  }
  return 0;
}

QKeyCombination PressedKeyCombination(const QKeyEvent& event) {
  constexpr quint32 kX11Break = 0xFF6B;  // the X keysym of Break
  if ((event.key() == 0 || event.key() == Qt::Key_unknown) && event.nativeVirtualKey() == kX11Break)
    return QKeyCombination(event.modifiers(), Qt::Key_Cancel);
  return event.keyCombination();
}

std::optional<QKeyCombination> QtKeyFromVirtualKey(UINT vk) {
  if (vk >= 'A' && vk <= 'Z') return QKeyCombination(static_cast<Qt::Key>(vk));
  if (vk >= '0' && vk <= '9') return QKeyCombination(static_cast<Qt::Key>(vk));
  if (vk >= VK_F1 && vk < VK_F1 + kFunctionKeys)
    return QKeyCombination(static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(vk - VK_F1)));
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
    return QKeyCombination(Qt::KeypadModifier, static_cast<Qt::Key>(Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0)));
  for (const KeyPair& p : kKeys)
    if (p.vk == vk) return QKeyCombination(p.keypad ? Qt::KeypadModifier : Qt::NoModifier, static_cast<Qt::Key>(p.qt));
  const unsigned ch = MapVirtualKeyExW(vk, MAPVK_VK_TO_CHAR, nullptr);
  if (ch > 0x20 && ch <= 0xFFFF)
    return QKeyCombination(static_cast<Qt::Key>(QChar(static_cast<char16_t>(ch)).toUpper().unicode()));
  return std::nullopt;
}

std::optional<ACCEL> AccelFromKeyCombination(QKeyCombination keys) {
  const UINT vk = VirtualKeyFromQtKey(keys.key(), keys.keyboardModifiers());
  if (vk == 0 || vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) return std::nullopt;
  ACCEL accel;
  accel.fVirt = FVIRTKEY;
  if (keys.keyboardModifiers() & Qt::ShiftModifier) accel.fVirt |= FSHIFT;
  if (keys.keyboardModifiers() & Qt::ControlModifier) accel.fVirt |= FCONTROL;
  if (keys.keyboardModifiers() & Qt::AltModifier) accel.fVirt |= FALT;
  accel.key = static_cast<WORD>(vk);
  accel.cmd = 0;
  return accel;
}

QKeySequence KeySequenceFromAccel(const ACCEL& entry) {
  std::optional<QKeyCombination> key;
  if (entry.fVirt & FVIRTKEY) {
    key = QtKeyFromVirtualKey(entry.key);
  } else if (entry.key > 0x20 && entry.key < 0x7F) {
    // A character entry: the character itself (letters by their key).
    key = QKeyCombination(static_cast<Qt::Key>(QChar(static_cast<char16_t>(entry.key)).toUpper().unicode()));
  }
  if (!key) return {};
  Qt::KeyboardModifiers modifiers = key->keyboardModifiers();
  if (entry.fVirt & FSHIFT) modifiers |= Qt::ShiftModifier;
  if (entry.fVirt & FCONTROL) modifiers |= Qt::ControlModifier;
  if (entry.fVirt & FALT) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, key->key()));
}

std::optional<WORD> MatchAccelerator(const std::vector<ACCEL>& table, UINT vk, bool shift,
                                     bool control, bool alt) {
  if (vk == 0) return std::nullopt;
  for (const ACCEL& a : table) {
    if (!(a.fVirt & FVIRTKEY) || a.key != vk) continue;
    // Flags are compared for equality, so an entry for Ctrl+S does not match Ctrl+Shift+S, and the
    // search goes on.
    if (((a.fVirt & FSHIFT) != 0) == shift && ((a.fVirt & FCONTROL) != 0) == control &&
        ((a.fVirt & FALT) != 0) == alt) {
      return a.cmd;
    }
  }
  return std::nullopt;
}

}  // namespace pelorn::ui
