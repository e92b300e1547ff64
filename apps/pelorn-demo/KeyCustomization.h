#pragma once
// Binding a key as a key map editor does: the person presses the key, says in the key
// customisation dialog what it does, and the binding is stored in the custom key map file.
#include <QString>
#include <optional>
#include <string>

#include <QKeySequence>

#include <pelorn/platform/Accel.h>

class CWnd;
class QWidget;

namespace pelorn::demo {

// The accelerator entry of a pressed key combination (virtual key with Shift, Ctrl and Alt);
// nothing for a key without a virtual key or a modifier alone. Pure.
std::optional<ACCEL> AccelFromKeyCombination(QKeyCombination keys);

// Asks for a key (a small dialog of its own), then what it does (the key customisation
// dialog in key mode), and stores the binding in the key map file. True when a binding was
// stored; `message` says what happened in words (also why nothing was stored).
bool CustomizeKey(QWidget* window, CWnd* owner, QString& message);

}  // namespace pelorn::demo
