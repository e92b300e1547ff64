// A host on X11 that includes X11's headers before anything of Qt: our widgets umbrella sets
// aside the X11 macros Qt's headers cannot stand and puts them back for the host.
#include "X11Headers.h"

#include <pelorn/PelornUi.h>

bool UiAfterX11Only() {
  int value = 0;
  const Bool x11 = True;
  Status status = Success;
  return pelorn::ui::ParseExchangeInt(u"1", value) && None == 0L && x11 != False &&
         status == Success && KeyPress == 2 && FocusIn == 9;
}
