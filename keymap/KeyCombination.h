#pragma once
// Key-combination text such as "Ctrl+Shift+F1" and the accelerator entry it stands for.
#include <string>
#include <string_view>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>

// Parses `text` (modifiers Ctrl, Shift, Alt in any case and order, then one key: an
// upper-case letter, a digit or a key name) into `accel`: FVIRTKEY | FNOINVERT plus the
// modifiers, and the key; `cmd` is not touched. On success rewrites `text` in canonical
// form and returns nonzero. On failure (no key, two keys, an unknown key) returns 0, leaves
// `text` alone and `accel` as far as it was filled.
PELORN_API int AccelFromKeyText(std::u16string& text, ACCEL& accel);
namespace pelorn {
// The parse of AccelFromKeyText alone (`text` is not rewritten): true on success.
PELORN_API bool ParseKeyText(std::u16string_view text, ACCEL& accel);
}  // namespace pelorn
// The canonical text: "Ctrl+", "Shift+", "Alt+" as flagged, then the key's character or
// name (nothing for a code without a name).
PELORN_API std::u16string KeyTextFromAccel(const ACCEL& accel);
