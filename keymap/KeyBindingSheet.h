#pragma once
// The sheet of every key binding in effect after a load of the key map: grouped by function,
// with the commands' display names, the keys kept out of the accelerator table marked and a
// key bound more than once flagged; and that sheet as a self-contained HTML page.
#include <string>
#include <vector>

#include <pelorn/platform/AcceleratorTable.h>
#include <pelorn/platform/Export.h>

class CKeyMapManager;

namespace pelorn {

struct KeyBindingRow {
  std::u16string key;          // canonical key text, e.g. "Ctrl+Shift+C"
  int function = 0;            // 0..4 (menu command, send text, script, program, text file)
  std::u16string action;       // a command's display name, or the text or path
  std::u16string parameter;    // a script's or program's parameters
  bool keptOut = false;        // left out of the accelerator table (the host handles the key)
  bool boundTwice = false;     // another row binds the same key
};

// The rows of `table` (built by manager.LoadKeymapFile) and of the manager's kept-out keys,
// grouped by function in the order 0..4, each group in table order.
PELORN_API std::vector<KeyBindingRow> BuildKeyBindingSheet(CKeyMapManager& manager, HACCEL table);

// The notes of the two marks.
inline constexpr char kKeptOutNote[] = "kept out of the table: the host handles this key";
inline constexpr char kBoundTwiceNote[] = "bound twice";
// A whole HTML page (UTF-8, no outside resources) with a search box that filters the rows;
// every text is escaped.
PELORN_API std::string FormatKeyBindingSheetHtml(const std::vector<KeyBindingRow>& rows);

}  // namespace pelorn
