#pragma once
// Accelerator entries of the key map manager's table as Qt key sequences, so that the
// window's actions carry the shortcuts the key map gives them. Pure.
#include <QChar>
#include <QKeySequence>
#include <QSet>
#include <vector>

#include <pelorn/platform/Accel.h>

namespace pelorn::demo {

// The key sequence of one entry (virtual key with its Shift, Ctrl and Alt flags, or a
// character code when the entry is no virtual-key entry); empty for a key Qt has no name for.
QKeySequence KeySequenceFromAccel(const ACCEL& entry);

// The letters and digits (lower case) that the entries bind to Alt alone, as Alt+M: the keys a
// menu bar's mnemonics must leave to the key map.
QSet<QChar> AltLetterKeys(const std::vector<ACCEL>& entries);

}  // namespace pelorn::demo
