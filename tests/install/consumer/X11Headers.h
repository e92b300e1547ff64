// The X11 client headers (libx11-dev) that a terminal host on X11 includes beside ours.
// Left out: Xlibint.h and the protocol headers (Xproto.h, Xmd.h), which serve Xlib's own code
// and its extensions, and Xos.h; their macros min, max and index break the C++ library itself.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xatom.h>
#include <X11/Xresource.h>
#include <X11/Xcms.h>
#include <X11/XKBlib.h>
#include <X11/Xlocale.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
