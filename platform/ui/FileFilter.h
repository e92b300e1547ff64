#pragma once
// The filter text of the file dialogs, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||":
// pairs of a name and patterns (separated by ";"), each field ended by "|".
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn::ui {
struct FileFilter {
  std::u16string name;
  std::vector<std::u16string> patterns;  // "*.txt"; "*.*" matches every file
};
// The filters of a filter text; a name without patterns is dropped.
PELORN_API std::vector<FileFilter> ParseFileFilter(const std::u16string& text);
// One filter in the form the Qt file dialog takes: "Text Files (*.txt)" (the name's own
// pattern list in parentheses is replaced; "*.*" becomes "*").
PELORN_API std::u16string FormatNameFilter(const FileFilter& filter);
// The default extension made safe: leading dots removed; empty when it holds a separator or
// a wildcard.
PELORN_API std::u16string CleanDefaultExtension(const std::u16string& ext);
}  // namespace pelorn::ui
