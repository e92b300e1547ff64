/*
 * Turns sizes given in 96-dpi pixels into pixels of the primary screen, by a factor taken from its
 * logical resolution.
 */
#include <pelorn/platform/ui/AppScale.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace pelorn::ui {
double ScaleForDpi(double logicalDpi) { return logicalDpi > 0 ? logicalDpi / 96.0 : 1.0; }

int ScaleSize(int size, double scale) {
  // Halves round away from zero: 5 at 1.5 is 7.5 and gives 8. A size of 1 at 0.25 rounds to 0,
  // which the next line lifts to 1.
  const int scaled = static_cast<int>(std::lround(size * scale));
  return size > 0 && scaled < 1 ? 1 : scaled;
}
}  // namespace pelorn::ui

double GetAppScale() {
  const QScreen* screen = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? pelorn::ui::ScaleForDpi(screen->logicalDotsPerInch()) : 1.0;
}

int GetAppScaleSize(int size) { return pelorn::ui::ScaleSize(size, GetAppScale()); }
