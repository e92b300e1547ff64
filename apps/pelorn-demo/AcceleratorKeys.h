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

// Whether the window matches a pressed key (ui::PressedKeyCombination) with the key map
// itself, because Qt's shortcuts cannot: the number pad's own keys (its digits and operators,
// not the arrows and Home it shares with the main block), which Qt's shortcuts on X11 take for
// the main block's keys (the number pad's 5 for the main row's 5), and Break, to which Qt on
// X11 gives no key code. No shortcut of another key may run for them.
bool IsKeyOutsideQtShortcuts(QKeyCombination keys);
// The command that `entries` bind to such a key; nothing for any other key.
std::optional<unsigned short> CommandOfKeyOutsideQtShortcuts(const std::vector<ACCEL>& entries, QKeyCombination keys);

// The letters and digits (lower case) that the entries bind to Alt alone, as Alt+M: the keys a
// menu bar's mnemonics must leave to the key map.
QSet<QChar> AltLetterKeys(const std::vector<ACCEL>& entries);

}  // namespace pelorn::demo
