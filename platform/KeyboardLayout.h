#pragma once
// The keyboard layout: which key (and which shift state) types a character. Virtual-key
// codes keep their documented values; the punctuation keys come from a layout table. The
// US layout is the default; $PELORN_KEYBOARD_LAYOUT ("us", "de") chooses another at
// start-up, and SelectKeyboardLayout changes it later (the key names completed at library
// load do not follow such a change).
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {
// One character of a layout: the key that types it and the shift state needed
// (1 Shift, 2 Ctrl, 4 Alt; AltGr is Ctrl+Alt, 6).
struct LayoutKey {
  char16_t character;
  unsigned char vk;
  unsigned char shiftState;
};

struct KeyboardLayout {
  const char* name;  // "us", "de"
  std::vector<LayoutKey> keys;
};

// The layout with that name, or null.
PELORN_API const KeyboardLayout* FindKeyboardLayout(const std::string& name);
// Makes a known layout the current one; false (nothing changed) for an unknown name.
PELORN_API bool SelectKeyboardLayout(const std::string& name);
}  // namespace pelorn

using HKL = const pelorn::KeyboardLayout*;

// The current keyboard layout (the thread argument is accepted and ignored: one layout per
// process). Never null.
PELORN_API HKL GetKeyboardLayout(unsigned threadId);
// The key that types `ch` under `layout` (null: the current one): virtual-key code in the
// low byte, shift state in the high byte; -1 when no key of the layout types it.
PELORN_API short VkKeyScanExW(char16_t ch, HKL layout);

// The translation MapVirtualKeyExW offers here: a virtual-key code to the character its key
// types without Shift or AltGr.
inline constexpr unsigned MAPVK_VK_TO_CHAR = 2;
// For MAPVK_VK_TO_CHAR, the character that key `code` types alone under `layout` (null: the
// current one); 0 for a key that types none, and for any other translation.
PELORN_API unsigned MapVirtualKeyExW(unsigned code, unsigned mapType, HKL layout);
