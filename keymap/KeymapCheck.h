#pragma once
// What a person editing the key map file by hand needs to know: the file read as written
// (every "KeyMap" line, also those the ini reader ignores) and the findings over it.
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {

// One line of section "KeyMap" as written (line numbers from 1).
struct KeymapFileLine {
  int line = 0;
  std::u16string key;
  std::u16string value;
};

// The key map file as written.
struct KeymapFileText {
  std::vector<KeymapFileLine> entries;  // in file order
  std::u16string version;               // "Info"/"Version", "5.9" when absent
};

// Reads the bytes of a key map file (any encoding the ini reader accepts). False, with `out`
// empty, when they are not text.
PELORN_API bool ReadKeymapFileText(std::string_view bytes, KeymapFileText& out);

enum class KeymapFindingKind {
  BadKeyText,      // the key text names no key combination
  IgnoredLine,     // the same key text as an earlier line (also in other case): never read
  SameKey,         // another text for the key of an earlier line: that line wins
  NoActionHead,    // no "[0]".."[4]" head: the binding does nothing
  UnknownCommand,  // "[0]" with a name that no command has
  RangeFull,       // more key actions of one kind than its command range holds: inert
  KeptOut,         // Delete, Backspace or a view-only key: not in the accelerator table
};

struct KeymapFinding {
  KeymapFindingKind kind;
  int line = 0;              // the line of the entry
  std::u16string key;        // the key text as written
  std::u16string detail;     // canonical key, command name or action kind name
  int earlierLine = 0;       // IgnoredLine, SameKey: the line that counts
  bool problem = true;       // false for findings that are only worth knowing (KeptOut)
};

// The findings over the entries, in line order. Pure: no file, no settings.
PELORN_API std::vector<KeymapFinding> CheckKeymapEntries(
    const std::vector<KeymapFileLine>& entries);

}  // namespace pelorn
