#pragma once
// The one entry point for modal messages. The core's default handler writes the text to the
// application log and stderr and answers IDOK; the UI library installs real dialogs; tests
// install a scripted handler.
#include <functional>
#include <string>

#include <pelorn/platform/Export.h>

// Buttons and icons (their documented platform values).
inline constexpr unsigned MB_OK = 0x0u;
inline constexpr unsigned MB_OKCANCEL = 0x1u;
inline constexpr unsigned MB_YESNOCANCEL = 0x3u;
inline constexpr unsigned MB_YESNO = 0x4u;
inline constexpr unsigned MB_ICONERROR = 0x10u;
inline constexpr unsigned MB_ICONQUESTION = 0x20u;
inline constexpr unsigned MB_ICONWARNING = 0x30u;
inline constexpr unsigned MB_ICONINFORMATION = 0x40u;
// The button Enter presses: the first by default, or the second or third (No of Yes/No).
inline constexpr unsigned MB_DEFBUTTON1 = 0x000u;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100u;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200u;
inline constexpr unsigned MB_DEFMASK = 0xF00u;
// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a modal message and returns the button chosen (IDOK, IDYES, ...). `owner` is the
// window the message belongs to (may be null).
PELORN_API int AfxMessageBox(const std::u16string& text, unsigned type = MB_OK,
                             void* owner = nullptr);

namespace pelorn {
using MessageBoxHandler =
    std::function<int(const std::u16string& text, unsigned type, void* owner)>;
// Installs the handler every AfxMessageBox goes to; returns the previous one. An empty
// function restores the core's default.
PELORN_API MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
}  // namespace pelorn
