/*
 * Serves a fixed table of zeroed accelerator entries by index, with an empty entry for an index
 * outside it.
 */
#include <pelorn/keymap/ViewOnlyKeys.h>

#include <array>

namespace {
constexpr std::array<ACCEL, 13> kViewOnlyKeyCommands{};
}

int GetViewOnlyKeyCmdCount() { return static_cast<int>(kViewOnlyKeyCommands.size()); }

ACCEL GetViewOnlyKeyCmdAt(int index) {
  if (index < 0 || index >= GetViewOnlyKeyCmdCount()) return ACCEL{};
  return kViewOnlyKeyCommands[static_cast<std::size_t>(index)];
}
