#pragma once
// Pure key rules of the framework: Qt key codes to virtual-key codes, and accelerator
// matching. No widgets involved.
#include <optional>
#include <vector>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui {
// The virtual-key code (Windows value) of a Qt key code (Qt::Key), or 0 when it has none.
PELORN_API UINT VirtualKeyFromQtKey(int qtKey);
// The command of the first entry of `table` for this virtual key and modifier state; only
// FVIRTKEY entries match, and their shift / control / alt flags must equal the state.
PELORN_API std::optional<WORD> MatchAccelerator(const std::vector<ACCEL>& table, UINT vk,
                                                bool shift, bool control, bool alt);
}  // namespace pelorn::ui
