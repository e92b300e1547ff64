#pragma once
// The table of the host's menu commands: identifier, the identifier name stored in files,
// and the message type. Row i's display name is string kFirstCommandDisplayString + i of
// the resource module.
#include <array>
#include <cstddef>

#include <pelorn/platform/Export.h>

namespace pelorn {

inline constexpr std::size_t kCommandTableSize = 224;
inline constexpr unsigned kFirstCommandDisplayString = 0xFF11;

struct CommandTableRow {
  unsigned id;           // the host's command identifier
  const char16_t* name;  // identifier name, e.g. u"ID_FILE_NEW"
  unsigned messageType;  // 0 or 1, see AfxGetMessageType
};

// The rows in their fixed order (static storage).
PELORN_API const std::array<CommandTableRow, kCommandTableSize>& CommandTable();

}  // namespace pelorn
