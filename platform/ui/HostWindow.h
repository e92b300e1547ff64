#pragma once
// A host window: anything that receives window messages. The host's own windows implement
// IHostWindow; so does every window of the dialog framework (CWnd). A window handle (HWND)
// is a pointer to one. Sending is a synchronous call; posting queues the message to the Qt
// event loop, and a message posted to a window that is gone by then is dropped.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

class PELORN_API IHostWindow {
 public:
  IHostWindow();
  IHostWindow(const IHostWindow&) = delete;
  IHostWindow& operator=(const IHostWindow&) = delete;
  virtual ~IHostWindow();
  // Handles one message and returns its result.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// Calls the window's WindowProc at once; 0 for a null or destroyed window.
PELORN_API LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message for the event loop; FALSE for a null or destroyed window.
PELORN_API BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// TRUE while the window object exists.
PELORN_API BOOL IsWindow(HWND hWnd);

// The data of a WM_COPYDATA message (its lParam points to one; wParam is the sender window
// or 0). The data stays valid only while the receiver handles the message: a receiver that
// keeps it copies it.
struct COPYDATASTRUCT {
  UINT_PTR dwData = 0;  // the request code
  DWORD cbData = 0;     // bytes at lpData
  const void* lpData = nullptr;
};

// Sends `text` with its terminating NUL ((size + 1) * 2 bytes) as WM_COPYDATA with code
// `code` to `hWnd`, waiting until the window has handled it; the window's result, 0 for a
// null or destroyed window.
PELORN_API LRESULT SendCopyDataText(HWND hWnd, HWND hSender, UINT_PTR code, const std::u16string& text);

namespace pelorn::ui {
// The text a WM_COPYDATA carries: the UTF-16 units of its data up to the first NUL (or the
// whole data without one; an odd last byte is ignored). Empty for no data.
PELORN_API std::u16string CopyDataText(const COPYDATASTRUCT* data);
}  // namespace pelorn::ui
