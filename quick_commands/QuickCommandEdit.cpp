/*
 * Maps a command record to the values a dialog edits and back, and decides labels and icon
 * positions without touching any widget. ActionOfQuickCommand and SetQuickCommandAction mirror
 * each other: a field read for a kind in one must be the field written for it in the other.
 */
#include <pelorn/quick_commands/QuickCommandEdit.h>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandList.h>

namespace pelorn {

std::u16string CleanQuickButtonLabel(std::u16string_view text) {
  std::u16string label(text);
  ReplaceAll(label, u"\\n", u"");
  std::erase_if(label, [](char16_t c) { return c == u'\r' || c == u'\n'; });
  // Trimming comes last so that a blank before a removed break goes too: "Save " followed by CR LF
  // becomes "Save".
  return Trim(label);
}

bool IsQuickButtonLabelTaken(const CQuickCommandList* set, const std::u16string& label, int editing,
                             const std::u16string& initialLabel) {
  if (!set) return false;
  // The set still holds the command being edited, so its unchanged label would be found there and
  // refused without this test.
  if (editing && label == initialLabel) return false;
  return set->ExistLabel(label) != 0;
}

QuickCommandAction ActionOfQuickCommand(const CQuickCommand& command) {
  QuickCommandAction result;
  result.kind = command.m_nType;
  switch (command.m_nType) {
    case kFunctionMenuCommand:
    case kFunctionSendText:
      result.action = command.m_strText;
      break;
    case kFunctionRunScript:
      result.action = command.m_strScriptPath;
      result.parameter = command.m_strParameter;
      break;
    case kFunctionLaunchApp:
      result.action = command.m_strCommand;
      result.parameter = command.m_strParameter;
      break;
    case kFunctionSendTextFile:
      result.action = command.m_strTextFile;
      break;
    default:
      // Covers the reset type -1 as well; action and parameter stay empty.
      result.kind = kFunctionSendText;
      break;
  }
  return result;
}

int SetQuickCommandAction(CQuickCommand& command, int kind, const std::u16string& action,
                          const std::u16string& parameter) {
  switch (kind) {
    case kFunctionMenuCommand:
      command.m_strText = action;
      // The identifier is looked up from the name, so the two fields must be set together.
      command.m_nID = GetCommandID(action);
      break;
    case kFunctionSendText:
      command.m_strText = action;
      break;
    case kFunctionRunScript:
      command.m_strScriptPath = action;
      command.m_strParameter = parameter;
      break;
    case kFunctionLaunchApp:
      command.m_strCommand = action;
      command.m_strParameter = parameter;
      break;
    case kFunctionSendTextFile:
      command.m_strTextFile = action;
      break;
    default:
      return 0;
  }
  // Set after the switch, so an unknown kind has already returned with nothing changed.
  command.m_nType = kind;
  return 1;
}

int QuickButtonImageIndex(int kind, int icon) {
  // A custom icon wins over the kind: kind 3 with icon 2 gives 7, with icon 0 or 12 it gives 4.
  if (icon >= 1 && icon <= 9) return icon + 5;
  if (kind >= kFunctionMenuCommand && kind <= kFunctionSendTextFile) return kind + 1;
  return 0;
}

}  // namespace pelorn
