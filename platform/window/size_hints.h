// The main window's size as X sees it: the hints that ask a window manager to keep the aspect
// ratio while the user drags, and the size the server has now. Window thread only.
#pragma once

#include <X11/Xlib.h>

#include "platform/window/window_size_rule.h"

namespace platform::window {

// Aspect ratio of screen and a small minimum size, for window managers that keep it while dragging.
void set_aspect_hints(Display* display, Window window, Size screen);
// The window's client size as the server has it now (a ConfigureNotify may be older).
Size current_size(Display* display, Window window);

}  // namespace platform::window
