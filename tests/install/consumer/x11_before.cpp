// A host on X11 that includes X11's headers before ours: nothing of ours is spelled like
// one of their macros.
#include "X11Headers.h"

#include <pelorn/PelornLib.h>

bool CoreBesideX11Before() { return csFmt(u"%d", 1) == u"1" && None == 0L; }
