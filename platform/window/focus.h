// Giving a window the keyboard: without a window manager nobody else does. Window thread only.
#pragma once

#include <X11/Xlib.h>

namespace platform::window {

// False while the window is not viewable yet (focusing it then would be an X error).
bool give_focus(Display* display, Window window);

}  // namespace platform::window
