/*
 * Hands out the fixed row array of CommandRows.h by reference, uncopied.
 */
#include <pelorn/keymap/CommandTable.h>

#include "CommandRows.h"

namespace pelorn {

const std::array<CommandTableRow, kCommandTableSize>& CommandTable() { return kCommandRows; }

}  // namespace pelorn
