#pragma once
// The standard validation messages of dialogs (modal, OK button, warning icon), through
// AfxMessageBox so that a host or a test script sees them like every other message.
#include <pelorn/platform/Export.h>

// A file name is empty or holds a character files cannot have.
PELORN_API void ShowInvalidFileNameMessage();
// `value` lies outside minimum..maximum.
PELORN_API void ShowInvalidIntRangeMessage(int value, int minimum, int maximum);
// A box that needs an unsigned number is empty or holds something else.
PELORN_API void ShowEnterUIntMessage();
