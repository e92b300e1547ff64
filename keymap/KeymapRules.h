#pragma once
// The rules of the key map file shared by the file, the manager and the checker: section
// names and versions, the default bindings of newer versions, the command ranges of key
// actions, the keys kept out of the accelerator table and the parts of a stored value.
#include <array>
#include <string>
#include <string_view>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>

namespace pelorn {

inline constexpr char16_t kKeyMapSection[] = u"KeyMap";
inline constexpr char16_t kInfoSection[] = u"Info";
inline constexpr char16_t kVersionKey[] = u"Version";
// A file without a version counts as this one.
inline constexpr char16_t kOldestFileVersion[] = u"5.9";
// The version the manager stamps on every file it loads with saving allowed.
inline constexpr char16_t kCurrentFileVersion[] = u"8.1";
// The version from which send texts store line breaks as "\r\n" (older ones wrote "\n").
inline constexpr char16_t kCrLfFileVersion[] = u"7.5";

// A binding that exists from file version `since` on.
struct DefaultBinding {
  const char16_t* since;
  const char16_t* key;
  const char16_t* value;
};
// The bindings added to files older than they are, in the order they are added.
PELORN_API const std::array<DefaultBinding, 8>& DefaultBindings();

// Each key action kind gets a range of this many command identifiers.
inline constexpr unsigned kActionRangeSize = 1000;
// The first command of the range of `function` (1 send text 11000, 2 run script 12000,
// 3 launch application 30000, 4 send text file 14000); 0 for any other function.
PELORN_API unsigned ActionRangeStart(int function);
// The function (1..4) whose range holds `command`; 0 (menu command) for any other command.
PELORN_API int FunctionOfCommand(unsigned command);

// True for a binding that is not put into the accelerator table: Delete, Backspace, or one of
// the view-only key commands (empty slots of that table match nothing).
PELORN_API bool IsKeptOutKey(const ACCEL& entry);

// A stored value cut at its last ";": the data before it and the description after it.
struct ValueParts {
  std::u16string data;
  std::u16string description;  // as stored (line breaks as "\r\n")
  bool hasSeparator = false;   // the value held a ";"
};
PELORN_API ValueParts SplitDescription(const std::u16string& value);
// The data of a value alone (the text before its last ";"), as a view into it.
PELORN_API std::u16string_view ValueData(std::u16string_view value);
// The value again: the data, and ";" with the description when the value had one.
PELORN_API std::u16string JoinDescription(const ValueParts& parts);
// Send texts of files older than "7.5" wrote a line break as "\n": each "\n" that is not
// already part of "\r\n" becomes "\r\n". True when anything changed.
PELORN_API bool RepairOldLineBreaks(std::u16string& text);

// The function number from the head "[n]" of `data` and the text after the head. function is
// -1 when there is no head or the number is not an action kind (0..4).
struct ValueHead {
  int function = -1;
  std::u16string rest;
};
PELORN_API ValueHead ParseValueHead(const std::u16string& data);
// The same with the rest as a view into `data`.
struct ValueHeadView {
  int function = -1;
  std::u16string_view rest;
};
PELORN_API ValueHeadView ParseValueHeadView(std::u16string_view data);

}  // namespace pelorn
