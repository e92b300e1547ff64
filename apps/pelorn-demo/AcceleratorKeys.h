#pragma once
// What the key map manager's table means for the window's menu bar and keys. Pure. (Its entries
// become the actions' shortcuts through pelorn::ui::KeySequenceFromAccel.)
#include <QChar>
#include <QKeyCombination>
#include <QSet>
#include <optional>
#include <vector>

#include <pelorn/platform/Accel.h>

namespace pelorn::demo {

// Whether a pressed key is a key of the number pad's own (its digits and operators, not the
// arrows and Home it shares with the main block). Qt's shortcuts on X11 drop the keypad flag
// and would take the number pad's 5 for the main row's 5, so the window matches these keys
// itself, and no shortcut of a main block key runs for them.
bool IsNumberPadKeyOfItsOwn(QKeyCombination keys);
// The command that `entries` bind to such a key; nothing for any other key.
std::optional<unsigned short> NumberPadCommand(const std::vector<ACCEL>& entries, QKeyCombination keys);

// The letters and digits (lower case) that the entries bind to Alt alone, as Alt+M: the keys a
// menu bar's mnemonics must leave to the key map.
QSet<QChar> AltLetterKeys(const std::vector<ACCEL>& entries);

}  // namespace pelorn::demo
