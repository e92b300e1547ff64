/*
 * Turns a Qt key code into a Windows virtual-key code, and finds the command an accelerator table
 * binds to such a code. A key without a code becomes 0, which the table search rejects, so it
 * cannot match an entry whose key is 0.
 */
#include <pelorn/platform/ui/KeyTranslation.h>

#include <Qt>

namespace pelorn::ui {

UINT VirtualKeyFromQtKey(int qtKey) {
  // Qt and Windows both use the ASCII codes for capital letters and digits, so the value passes
  // through.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<UINT>(qtKey);  // 'A'..'Z'
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<UINT>(qtKey);  // '0'..'9'
  // The function keys are consecutive on both sides: F5 gives 0x70 + 4 = 0x74.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70u + (qtKey - Qt::Key_F1);
  struct Pair {
    int qt;
    UINT vk;
  };
  // Some Qt keys share a code: Qt reports Shift+Tab as Backtab, which is still the Tab key here.
  static constexpr Pair kKeys[] = {
      {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
      {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},    {Qt::Key_Shift, 0x10},
      {Qt::Key_Control, 0x11},   {Qt::Key_Alt, 0x12},      {Qt::Key_Pause, 0x13},
      {Qt::Key_CapsLock, 0x14},  {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},
      {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
      {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},     {Qt::Key_Up, 0x26},
      {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},     {Qt::Key_Print, 0x2C},
      {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},   {Qt::Key_Menu, 0x5D},
      {Qt::Key_NumLock, 0x90},   {Qt::Key_ScrollLock, 0x91},
  };
  for (const Pair& p : kKeys) {
    if (p.qt == qtKey) return p.vk;
  }
  return 0;
}

std::optional<WORD> MatchAccelerator(const std::vector<ACCEL>& table, UINT vk, bool shift,
                                     bool control, bool alt) {
  if (vk == 0) return std::nullopt;
  for (const ACCEL& a : table) {
    if (!(a.fVirt & FVIRTKEY) || a.key != vk) continue;
    // Flags are compared for equality, so an entry for Ctrl+S does not match Ctrl+Shift+S, and the
    // search goes on.
    if (((a.fVirt & FSHIFT) != 0) == shift && ((a.fVirt & FCONTROL) != 0) == control &&
        ((a.fVirt & FALT) != 0) == alt) {
      return a.cmd;
    }
  }
  return std::nullopt;
}

}  // namespace pelorn::ui
