/*
 * Carries the options dialog's notifications to the demo window. Transparency is applied here
 * directly to the window, while tab and session folder changes are passed to the hooks given at
 * construction.
 */
#include "OptionsListener.h"

#include <QWidget>
#include <algorithm>

#include <pelorn/platform/ui/Wnd.h>

namespace pelorn::demo {

// The percentage is how much shows through: 30 gives an opacity of 0.7. Clamping keeps the result
// between 0.1 and 0.9, so 100 still leaves the window visible.
double WindowOpacity(int percent, int enabled) {
  if (!enabled) return 1.0;
  return 1.0 - std::clamp(percent, 10, 90) / 100.0;
}

int TabWidthPixels(int choice) {
  switch (choice) {
    case 0: return 120;
    case 1: return 200;
    case 2: return 320;
    default: return 0;
  }
}

OptionsListener::OptionsListener(QWidget* window, CWnd* owner, Hooks hooks)
    : m_window(window), m_owner(owner), m_hooks(std::move(hooks)) {}

void OptionsListener::OnTransparencyChanged(int percent, int enabled) {
  m_enabled = enabled;
  m_window->setWindowOpacity(WindowOpacity(percent, enabled));
}

void OptionsListener::OnTransparencyPercentChanged(int percent) {
  // The percentage arrives alone, so the on/off state comes from the last OnTransparencyChanged.
  // Before that call it is 0 and the window stays opaque.
  m_window->setWindowOpacity(WindowOpacity(percent, m_enabled));
}

void OptionsListener::OnSessionFolderChanged() {
  // Hooks may be left empty; calling an empty std::function would throw.
  if (m_hooks.sessionFolder) m_hooks.sessionFolder();
}

void OptionsListener::OnTabDefaultColorChanged(int colour) {
  if (m_hooks.tabColour) m_hooks.tabColour(colour);
}

unsigned int OptionsListener::GetDefaultTabColor() {
  // The tab text colour of the window's palette, as 0x00BBGGRR.
  const QColor c = m_window->palette().color(QPalette::WindowText);
  // Red goes in the lowest byte: red 0x20, green 0x40 and blue 0x60 give 0x00604020.
  return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
         (static_cast<unsigned>(c.blue()) << 16);
}

void OptionsListener::OnTabMaxWidthChanged(int width) {
  if (m_hooks.tabWidth) m_hooks.tabWidth(width);
}

// The cast comes before the conversion to void*, which loses the type. The receiver has to cast
// back to IHostWindow, whose address may differ from that of the CWnd.
void* OptionsListener::GetOwnerWindow() { return static_cast<IHostWindow*>(m_owner); }

}  // namespace pelorn::demo
