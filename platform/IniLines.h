#pragma once
// The entries of an ini text line by line, as a person wrote them: each line is read on its own
// by the ini reader, so the repeats that the whole-file reader ignores (a key seen before in its
// section, in any case) are there too, with their line numbers. For the checks of hand-edited
// files (pure).
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {

struct IniLine {
  int line = 0;          // from 1
  std::u16string section;  // the section the entry is in, as its header spells it ("" before any)
  std::u16string key;
  std::u16string value;  // as the ini reader reads it (quotes and escapes undone)
};

// Every entry of `text` in file order; section headers, comments and other lines are not listed.
PELORN_API std::vector<IniLine> ReadIniLines(std::u16string_view text);

}  // namespace pelorn
