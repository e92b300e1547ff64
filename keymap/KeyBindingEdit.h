#pragma once
// Binding one key in the custom key map file's content, as a key map editor stores what the
// key customisation dialog (or pelornctl keymap set) gives: the canonical key text, a menu
// command by its identifier name, line breaks as the file writes them, a description after ";".
#include <string>

#include <pelorn/platform/Export.h>

class CKeymapFile;

namespace pelorn {
enum class KeyBindingFault {
  kNone,
  kBadKeyText,               // not a key combination
  kBarInPath,                // a script or program path holding "|" (the parameters start there)
  kSemicolonInDescription,   // the description starts after the value's last ";"
  kUnknownCommand,           // no menu command has that display or identifier name
};

// What keeps a binding of `function` (0..4) from reading back as given, checked in the order
// of the faults above (the key text aside); kNone when nothing does.
PELORN_API KeyBindingFault CheckKeyBindingTexts(int function, const std::u16string& action,
                                                const std::u16string& description);

// Binds `key` in `file`'s content (not written): rewrites `key` in canonical form, removes
// entries spelling the same key differently, stores the function with its action (a menu
// command under its identifier name; line breaks of a text to send and of the description
// as the four characters "\r\n") and the description after ";" when there is one. A fault
// changes nothing.
PELORN_API KeyBindingFault SetKeyBinding(CKeymapFile& file, std::u16string& key, int function,
                                         const std::u16string& action, const std::u16string& parameter,
                                         const std::u16string& description);
}  // namespace pelorn
