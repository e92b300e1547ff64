#pragma once
// Pure key rules of the framework: Qt keys and virtual-key codes in both directions (one
// table; the number pad's keys carry Qt::KeypadModifier, punctuation keys are the keys of the
// current keyboard layout that type the character), accelerator entries as Qt key sequences
// and back, and accelerator matching. No widgets involved.
#include <optional>
#include <vector>

#include <QKeyCombination>
#include <QKeyEvent>
#include <QKeySequence>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui {
// The virtual-key code (Windows value) of a Qt key code (Qt::Key) as pressed with
// `modifiers`, or 0 when it has none. With Qt::KeypadModifier the digits and operators are
// the number pad's keys (VK_NUMPAD0..9, VK_MULTIPLY ...); a punctuation character is the key
// that types it under the current keyboard layout (',' is VK_OEM_COMMA on the US layout, and
// so is '<', its Shift character); a character the layout types only with AltGr has none.
PELORN_API UINT VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The key combination of a key press as the rules here read it: Qt's key and modifiers, and
// for a key Qt gives no code the key its platform symbol names (X11's Break, which Ctrl+Pause
// types, is Qt::Key_Cancel, the Break key of the key names).
PELORN_API QKeyCombination PressedKeyCombination(const QKeyEvent& event);
// The Qt key of a virtual-key code, with Qt::KeypadModifier for the number pad's keys
// (a punctuation key as the character it types alone under the current layout); nothing for
// a code Qt has no key for.
PELORN_API std::optional<QKeyCombination> QtKeyFromVirtualKey(UINT vk);
// The accelerator entry (FVIRTKEY with FSHIFT, FCONTROL, FALT) of a pressed key combination;
// nothing for a key without a virtual key and for a modifier key alone. cmd is 0.
PELORN_API std::optional<ACCEL> AccelFromKeyCombination(QKeyCombination keys);
// The key sequence of an accelerator entry: a virtual key with its Shift, Ctrl and Alt flags
// (the number pad with the keypad flag), or the character of an entry that is no
// virtual-key entry; empty for a key Qt has no name for.
PELORN_API QKeySequence KeySequenceFromAccel(const ACCEL& entry);
// The command of the first entry of `table` for this virtual key and modifier state; only
// FVIRTKEY entries match, and their shift / control / alt flags must equal the state.
PELORN_API std::optional<WORD> MatchAccelerator(const std::vector<ACCEL>& table, UINT vk,
                                                bool shift, bool control, bool alt);
}  // namespace pelorn::ui
