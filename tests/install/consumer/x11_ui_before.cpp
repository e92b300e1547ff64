// A Qt host on X11: Qt's headers first (Qt's own names clash with X11's macros, so a Qt
// program includes X11 after them), then X11's, then ours.
#include <QtWidgets>

#include "X11Headers.h"

#include <pelorn/PelornUi.h>

bool UiBesideX11Before() {
  int value = 0;
  return pelorn::ui::ParseExchangeInt(u"1", value) && None == 0L;
}
