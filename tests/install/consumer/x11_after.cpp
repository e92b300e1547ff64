// A host on X11 that includes our headers before X11's: nothing of ours breaks theirs.
#include <pelorn/PelornLib.h>

#include "X11Headers.h"

bool CoreBesideX11After() { return csFmt(u"%d", 1) == u"1" && None == 0L; }
