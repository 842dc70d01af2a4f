// The type of Xlib's wire-to-event converters (XESetWireToEvent). The close hook and the window
// creation's hook sit in that conversion on freeglut's connection: each calls the converter that
// was there before, then changes the event. They run inside Xlib, on the window thread, with the
// display locked, so they make no Xlib calls.
#pragma once

#include <X11/Xlib.h>

struct _xEvent;

namespace platform::window {

using WireToEvent = Bool (*)(Display*, XEvent*, _xEvent*);

}  // namespace platform::window
