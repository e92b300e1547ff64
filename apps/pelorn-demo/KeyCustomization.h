#pragma once
// Binding a key as a key map editor does: the person presses the key, says in the key
// customisation dialog what it does, and the binding is stored in the custom key map file.
#include <QString>

class CWnd;
class QWidget;

namespace pelorn::demo {

// Asks for a key (a small dialog of its own), then what it does (the key customisation
// dialog in key mode), and stores the binding in the key map file. True when a binding was
// stored; `message` says what happened in words (also why nothing was stored).
bool CustomizeKey(QWidget* window, CWnd* owner, QString& message);

}  // namespace pelorn::demo
