// X atoms by name, on the connection that asks. Window thread only, like every Xlib call on
// freeglut's connection.
#pragma once

#include <X11/Xlib.h>

namespace platform::window {

// The atom of name, created when the server has none yet.
Atom atom(Display* display, const char* name);
// The atom of name, None when nobody has created it (a property nobody set cannot exist).
Atom existing_atom(Display* display, const char* name);

}  // namespace platform::window
