#include <pelorn/keymap/KeymapRules.h>

#include <algorithm>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/ViewOnlyKeys.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/VirtualKeys.h>

namespace pelorn {

const std::array<DefaultBinding, 8>& DefaultBindings() {
  static constexpr std::array<DefaultBinding, 8> rows{{
      {u"6.1", u"Alt+M", u"[0]ID_SETFOCUS_SESSION_MANAGER_SEARCH"},
      {u"6.2", u"Alt+J", u"[0]ID_SETFOCUS_COMPOSEWINDOW"},
      {u"6.2", u"Ctrl+Shift+L", u"[0]ID_EDIT_CLEAR_SCREEN"},
      {u"6.2", u"Ctrl+Shift+B", u"[0]ID_EDIT_CLEAR_BUFFER"},
      {u"6.2", u"Ctrl+Shift+A", u"[0]ID_EDIT_CLEAR_SCREEN_BUFFER"},
      {u"6.3", u"Ctrl+Shift+F", u"[0]ID_EDIT_FIND"},
      {u"8.1", u"Ctrl+Shift+C", u"[0]ID_EDIT_COPY"},
      {u"8.1", u"Ctrl+Shift+V", u"[0]ID_EDIT_PASTE"},
  }};
  return rows;
}

unsigned ActionRangeStart(int function) {
  switch (function) {
    case kFunctionSendText: return 11000;
    case kFunctionRunScript: return 12000;
    case kFunctionLaunchApp: return 30000;
    case kFunctionSendTextFile: return 14000;
    default: return 0;
  }
}

int FunctionOfCommand(unsigned command) {
  // The ranges do not overlap, so at most one matches: 12005 lies in 12000..12999 and gives 2,
  // while 13000 lies between ranges and gives 0.
  for (int function = kFunctionSendText; function <= kFunctionSendTextFile; ++function) {
    const unsigned start = ActionRangeStart(function);
    if (command >= start && command < start + kActionRangeSize) return function;
  }
  return kFunctionMenuCommand;
}

bool IsKeptOutKey(const ACCEL& entry) {
  return entry.key == VK_DELETE || entry.key == VK_BACK || IsViewOnlyKeyCmd(entry);
}

std::u16string_view ValueData(std::u16string_view value) {
  return value.substr(0, value.rfind(u';'));
}

ValueParts SplitDescription(const std::u16string& value) {
  // Cutting at the last semicolon lets the data hold others: "[1]a;b;note" gives "[1]a;b" and
  // "note".
  const size_t semicolon = value.rfind(u';');
  if (semicolon == std::u16string::npos) return {value, {}, false};
  return {value.substr(0, semicolon), value.substr(semicolon + 1), true};
}

std::u16string JoinDescription(const ValueParts& parts) {
  // hasSeparator tells "data;" from "data", so an empty description survives a split and join.
  return parts.hasSeparator ? parts.data + u';' + parts.description : parts.data;
}

bool RepairOldLineBreaks(std::u16string& text) {
  static constexpr std::u16string_view kOld = u"\\n";
  static constexpr std::u16string_view kNew = u"\\r\\n";
  bool changed = false;
  for (size_t at = text.find(kOld); at != std::u16string::npos; at = text.find(kOld, at)) {
    // Here a break is the visible characters, not a control code: "a\nb\r\nc" becomes
    // "a\r\nb\r\nc", its second break being skipped.
    if (at >= 2 && std::u16string_view(text).substr(at - 2, 2) == u"\\r") {
      at += kOld.size();
      continue;
    }
    text.replace(at, kOld.size(), kNew);
    at += kNew.size();
    changed = true;
  }
  return changed;
}

ValueHeadView ParseValueHeadView(std::u16string_view data) {
  const ActionHead head = ParseActionHead(data);
  const int function = head.numbers == 0 ? -1 : head.first;
  if (function < kFunctionMenuCommand || function > kFunctionSendTextFile) return {};
  // The head is as long as "[n]" written with the number read: one digit, for 0..4.
  constexpr size_t kHeadLength = 3;
  return {function, data.substr(std::min(kHeadLength, data.size()))};
}

ValueHead ParseValueHead(const std::u16string& data) {
  const ValueHeadView head = ParseValueHeadView(data);
  return {head.function, std::u16string(head.rest)};
}

}  // namespace pelorn
