#pragma once
// Names of the host's menu commands: identifier names (as stored in files) and display
// names (from the resource module), in both directions.
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/WindowMessages.h>

// The command whose display name or identifier name equals `name` exactly (first row wins);
// 0 when none does.
PELORN_API unsigned int GetCommandID(const std::u16string& name);
// The display name of the command, else its identifier name; for an identifier without a
// row, "ID_FILE_CLOSE" (57602) or the identifier in decimal.
PELORN_API std::u16string GetCommandString(unsigned int id);
// The identifier name of the command, or the fallback name as above.
PELORN_API std::u16string GetCommandIDString(unsigned int id);
// The identifier name of the first command whose display name or identifier name equals
// `text`; empty when none does.
PELORN_API std::u16string GetCommandIDString(const std::u16string& text);
// The same as GetCommandIDString(text).
PELORN_API std::u16string GetMenuIDString(const std::u16string& text);
// The number of rows of the command table (224).
PELORN_API int GetAllowedTextCount();
// GetCommandString of row `index`; empty text for an index outside the table.
PELORN_API std::u16string GetAllowedTextAt(int index);
// The message type (0 or 1) of the command whose identifier is the record's message number;
// 0xFFFFFFFF when no row has it or `msg` is null.
PELORN_API unsigned int AfxGetMessageType(const MSG* msg);

namespace pelorn {

// GetCommandID of a view (for readers of whole files, without a copy of each name).
PELORN_API unsigned int CommandIdOf(std::u16string_view name);
// The display name of row `row` (empty when the resource module has none).
PELORN_API std::u16string CommandDisplayName(int row);
// The row index holding `id`, or -1.
PELORN_API int FindCommandRow(unsigned id);
}  // namespace pelorn
