// A Qt host on X11 that includes our widgets headers before X11's.
#include <pelorn/PelornUi.h>

#include "X11Headers.h"

bool UiBesideX11After() {
  int value = 0;
  return pelorn::ui::ParseExchangeInt(u"1", value) && None == 0L;
}
