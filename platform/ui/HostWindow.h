#pragma once
// A host window: anything that receives window messages. The host's own windows implement
// IHostWindow; so does every window of the dialog framework (CWnd). A window handle (HWND)
// is a pointer to one. Sending is a synchronous call; posting queues the message to the Qt
// event loop, and a message posted to a window that is gone by then is dropped.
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
