#pragma once
// The key-name table: the names of the keys that are not a letter or digit, searched in
// table order in both directions. Rows 45-55 are the punctuation keys, whose codes come
// from the keyboard layout when the library is loaded.
#include <array>
#include <cstddef>
#include <string_view>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/KeyboardLayout.h>

namespace pelorn {

inline constexpr std::size_t kKeyNameCount = 56;
inline constexpr std::size_t kFirstLayoutKeyRow = 45;

struct KeyNameRow {
  const char16_t* name;  // e.g. u"Page Up"
  unsigned short vk;     // virtual-key code
};

// The rows (static storage; rows 45-55 as completed from the layout).
PELORN_API const std::array<KeyNameRow, kKeyNameCount>& KeyNameTable();
// Sets the codes of rows 45-55 to the low byte of VkKeyScanExW under `layout` (null: the
// current layout). Done once at library load; tests call it after selecting a layout.
PELORN_API void CompleteKeyNamesFromLayout(HKL layout);
// The name of the first row with code `vk`, or null.
PELORN_API const char16_t* KeyNameFromCode(unsigned short vk);
// The code of the first row whose name equals `name` without regard to ASCII case, or -1.
PELORN_API int KeyCodeFromName(std::u16string_view name);
// True when `a` equals `b` with ASCII letters compared without regard to case (the names
// of keys and modifiers are ASCII).
PELORN_API bool EqualsAsciiNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace pelorn
