#include <pelorn/keymap/ViewOnlyKeys.h>

#include <array>

namespace {
constexpr std::array<ACCEL, 13> kViewOnlyKeyCommands{};
}

int GetViewOnlyKeyCmdCount() { return static_cast<int>(kViewOnlyKeyCommands.size()); }

bool IsViewOnlyKeyCmd(const ACCEL& entry) {
  for (const ACCEL& reserved : kViewOnlyKeyCommands) {
    if (reserved.key == 0) continue;  // an empty place
    if (reserved.fVirt == entry.fVirt && reserved.key == entry.key) return true;
  }
  return false;
}

ACCEL GetViewOnlyKeyCmdAt(int index) {
  if (index < 0 || index >= GetViewOnlyKeyCmdCount()) return ACCEL{};
  return kViewOnlyKeyCommands[static_cast<std::size_t>(index)];
}
