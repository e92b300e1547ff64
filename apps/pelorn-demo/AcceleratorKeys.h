#pragma once
// Accelerator entries of the key map manager's table as Qt key sequences, so that the
// window's actions carry the shortcuts the key map gives them. Pure.
#include <QKeySequence>

#include <pelorn/platform/Accel.h>

namespace pelorn::demo {

// The key sequence of one entry (virtual key with its Shift, Ctrl and Alt flags, or a
// character code when the entry is no virtual-key entry); empty for a key Qt has no name for.
QKeySequence KeySequenceFromAccel(const ACCEL& entry);

}  // namespace pelorn::demo
