#pragma once
// What the key map manager's table means for the window's menu bar. Pure. (Its entries
// become the actions' shortcuts through pelorn::ui::KeySequenceFromAccel.)
#include <QChar>
#include <QSet>
#include <vector>

#include <pelorn/platform/Accel.h>

namespace pelorn::demo {

// The letters and digits (lower case) that the entries bind to Alt alone, as Alt+M: the keys a
// menu bar's mnemonics must leave to the key map.
QSet<QChar> AltLetterKeys(const std::vector<ACCEL>& entries);

}  // namespace pelorn::demo
