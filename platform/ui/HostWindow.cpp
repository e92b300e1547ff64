/*
 * Delivers window messages to IHostWindow objects, either at once or through the Qt event loop.
 * Constructor and destructor keep a table of live windows, and every send or post checks it before
 * using the handle, so a stale pointer is only compared, not followed. The table and serial
 * counter have no lock.
 */
#include <pelorn/platform/ui/HostWindow.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {
// Every live window with a serial number, so that a queued message can tell whether its
// target still exists (and is not a new window at the same address).
std::unordered_map<const IHostWindow*, std::uint64_t>& LiveWindows() {
  static std::unordered_map<const IHostWindow*, std::uint64_t> windows;
  return windows;
}
std::uint64_t g_nextSerial = 1;

bool IsSameWindow(HWND hWnd, std::uint64_t serial) {
  auto it = LiveWindows().find(hWnd);
  return it != LiveWindows().end() && it->second == serial;
}
}  // namespace

IHostWindow::IHostWindow() { LiveWindows()[this] = g_nextSerial++; }

IHostWindow::~IHostWindow() { LiveWindows().erase(this); }

BOOL IsWindow(HWND hWnd) { return hWnd && LiveWindows().count(hWnd) ? TRUE : FALSE; }

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return IsWindow(hWnd) ? hWnd->WindowProc(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hWnd) || !QCoreApplication::instance()) return FALSE;
  const std::uint64_t serial = LiveWindows()[hWnd];
  // The lambda holds the serial as well as the address: if window 7 is destroyed and window 12
  // gets its address, the message for 7 is dropped. wParam and lParam are kept as plain values, so
  // anything they point to must live until delivery.
  QTimer::singleShot(0, QCoreApplication::instance(), [hWnd, serial, message, wParam, lParam] {
    if (IsSameWindow(hWnd, serial)) hWnd->WindowProc(message, wParam, lParam);
  });
  return TRUE;
}

LRESULT SendCopyDataText(HWND hWnd, HWND hSender, UINT_PTR code, const std::u16string& text) {
  if (!IsWindow(hWnd)) return 0;
  COPYDATASTRUCT data;
  data.dwData = code;
  // The size counts bytes and includes the NUL: "Hi" gives (2 + 1) * 2 = 6.
  data.cbData = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
  data.lpData = text.c_str();
  // This has to be a send, not a post: `data` is a local and lpData points into the caller's text.
  return SendMessage(hWnd, WM_COPYDATA, reinterpret_cast<WPARAM>(hSender), reinterpret_cast<LPARAM>(&data));
}

namespace pelorn::ui {
std::u16string CopyDataText(const COPYDATASTRUCT* data) {
  if (!data || !data->lpData || data->cbData < sizeof(char16_t)) return {};
  // Whole units only: 7 bytes give 3 units, and the last byte is left out.
  const std::size_t units = data->cbData / sizeof(char16_t);
  std::u16string text(units, u'\0');
  std::memcpy(text.data(), data->lpData, units * sizeof(char16_t));
  if (const std::size_t nul = text.find(u'\0'); nul != std::u16string::npos) text.resize(nul);
  return text;
}
}  // namespace pelorn::ui
