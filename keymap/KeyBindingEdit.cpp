#include <pelorn/keymap/KeyBindingEdit.h>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/keymap/KeymapRules.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

bool TakesParameters(int function) {
  return function == kFunctionRunScript || function == kFunctionLaunchApp;
}

// Line breaks as the key map file stores them: the four characters "\r\n".
std::u16string StoredLineBreaks(std::u16string text) {
  ReplaceAll(text, u"\r\n", u"\n");
  ReplaceAll(text, u"\n", u"\\r\\n");
  return text;
}

// Removes the entries that spell `key` (canonical) differently, e.g. Shift+Ctrl+F2 for
// Ctrl+Shift+F2: the earlier of two would otherwise keep the key.
void RemoveOtherSpellings(CKeymapFile& file, const std::u16string& key) {
  for (const auto& written : file.GetKeyNames(kKeyMapSection)) {
    std::u16string canonical = written;
    ACCEL accel;
    if (AccelFromKeyText(canonical, accel) && canonical == key && written != key)
      file.DeleteKey(kKeyMapSection, written);
  }
}

}  // namespace

KeyBindingFault CheckKeyBindingTexts(int function, const std::u16string& action,
                                     const std::u16string& description) {
  // The stored form "path|parameters" is split at its first "|".
  if (TakesParameters(function) && action.find(u'|') != std::u16string::npos)
    return KeyBindingFault::kBarInPath;
  if (description.find(u';') != std::u16string::npos) return KeyBindingFault::kSemicolonInDescription;
  if (function == kFunctionMenuCommand && GetCommandIDString(action).empty())
    return KeyBindingFault::kUnknownCommand;
  return KeyBindingFault::kNone;
}

KeyBindingFault SetKeyBinding(CKeymapFile& file, std::u16string& key, int function,
                              const std::u16string& action, const std::u16string& parameter,
                              const std::u16string& description) {
  std::u16string canonical = key;
  ACCEL accel;
  if (!AccelFromKeyText(canonical, accel)) return KeyBindingFault::kBadKeyText;
  if (const KeyBindingFault fault = CheckKeyBindingTexts(function, action, description);
      fault != KeyBindingFault::kNone)
    return fault;
  std::u16string data = action;
  if (function == kFunctionMenuCommand) data = GetCommandIDString(action);
  if (function == kFunctionSendText) data = StoredLineBreaks(data);
  const std::u16string stored = TakesParameters(function) ? parameter : std::u16string();
  key = canonical;
  RemoveOtherSpellings(file, key);
  file.SetAction(key, ActionKindName(function), data, stored);
  if (!description.empty()) {
    std::u16string value = file.GetValue(kKeyMapSection, key, u"");
    // SetAction already ended data holding ";" with the separator.
    if ((data + stored).find(u';') == std::u16string::npos) value += u';';
    value += StoredLineBreaks(description);
    file.SetValue(kKeyMapSection, key, value);
  }
  return KeyBindingFault::kNone;
}

}  // namespace pelorn
