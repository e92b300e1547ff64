#pragma once
// CZrVisualManagerWindows: the application's current visual manager, answering theme
// colours by section and key, with a light and a dark theme. ZrSetDarkTheme gives one
// window the dark look.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

class PELORN_API CZrVisualManagerWindows {
 public:
  // The current visual manager (lives for the process).
  static CZrVisualManagerWindows* GetThis();
  // The 0x00BBGGRR colour of a section / key pair of the current theme ("List" /
  // "BackgroundColor", "Edit" / "HintTextColor", "Pane" / "ToolbarBorderColor", ...); the
  // theme's window background for a pair it does not have.
  COLORREF GetThemeColor(const std::u16string& section, const std::u16string& key) const;
  BOOL IsDarkTheme() const { return m_bDark ? TRUE : FALSE; }
  // Switches the application between the light and the dark theme: with a QApplication,
  // every window (dialogs, sheets, messages) takes the theme's palette, and check boxes and
  // radio buttons an outline that stands out in it.
  void SetDarkTheme(BOOL bDark);

 private:
  bool m_bDark = false;
};

// Applies the dark theme to a window and its controls (colours of the dark table). A null
// or unknown window is ignored.
PELORN_API void ZrSetDarkTheme(HWND hWnd);
