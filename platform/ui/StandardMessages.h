#pragma once
// The standard validation messages of dialogs (modal, OK button, warning icon), through
// AfxMessageBox so that a host or a test script sees them like every other message.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

// A file name is empty or holds a character files cannot have.
PELORN_API void ShowInvalidFileNameMessage();
// `value` lies outside minimum..maximum.
PELORN_API void ShowInvalidIntRangeMessage(int value, int minimum, int maximum);
// A box that needs an unsigned number is empty or holds something else.
PELORN_API void ShowEnterUIntMessage();
// Asks before a button throws something away; `question` says what goes ("Remove the
// search engine "Example"?"). Yes and No, with No the default, so that a stray Enter keeps
// the data. True when the user chose Yes. `owner` as for AfxMessageBox.
PELORN_API bool ConfirmDiscard(const std::u16string& question, void* owner = nullptr);
// The same for the entries a button removes: string `oneText` ("%s": the entry's name) for
// one entry, `severalText` ("%d": how many) for more. No entries: nothing asked, false.
PELORN_API bool ConfirmDiscardItems(UINT oneText, UINT severalText, const std::vector<std::u16string>& names,
                                    void* owner = nullptr);
