#pragma once
// The rules of editing one quick command, apart from any widget: the label as it is kept,
// whether a set refuses a label, and how a record's action maps to the editing dialog's
// kind, action and parameter and back.
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>

class CQuickCommand;
class CQuickCommandList;

namespace pelorn {
// `text` with its line breaks removed (CR, LF and the two characters "\n", which a label of
// the older set files could not hold), then trimmed, so no blank is left at either end.
PELORN_API std::u16string CleanQuickButtonLabel(std::u16string_view text);

// Whether `set` refuses `label` (exact case). Adding (`editing` 0): any command with that
// label refuses it. Editing: only a label that differs from `initialLabel` and that another
// command has. A null set refuses nothing.
PELORN_API bool IsQuickButtonLabelTaken(const CQuickCommandList* set, const std::u16string& label,
                                        int editing, const std::u16string& initialLabel);

// What the editing dialog shows of a record's action.
struct QuickCommandAction {
  int kind = 1;
  std::u16string action;     // the command's name, the text, or the path
  std::u16string parameter;  // kinds 2 and 3 only
};
// The dialog's values for `command`; a record of no valid kind reads as send text with an
// empty action.
PELORN_API QuickCommandAction ActionOfQuickCommand(const CQuickCommand& command);
// Sets the record's type and the fields that carry `kind`'s action (a menu command also
// gets its identifier from the name). 0, and the record unchanged, for a kind outside 0..4.
PELORN_API int SetQuickCommandAction(CQuickCommand& command, int kind, const std::u16string& action,
                                     const std::u16string& parameter);

// The image of a quick button in the icon strip (image 251): custom icon n (1..9) is image
// n + 5, else kind k (0..4) is image k + 1; image 0 stands for no action.
PELORN_API int QuickButtonImageIndex(int kind, int icon);
}  // namespace pelorn
