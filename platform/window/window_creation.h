// freeglut's glutCreateWindow waits until the new window is mapped. A window destroyed from
// outside before that is never mapped (a window manager drops it, or the map request fails), and
// freeglut would wait for good. So while a box is being created, a DestroyNotify on freeglut's
// connection is handed to freeglut as the MapNotify it waits for, and the window is noted as lost
// (x_errors.h); the program then answers the box by its way out. Window thread only.
#pragma once

#include <X11/Xlib.h>

namespace platform::window {

// Hooks Xlib's conversion of DestroyNotify events on freeglut's connection; once, after the main
// window has opened and before the first box can open. The main window is never taken for a new
// one.
void release_map_waits_on_destroy(Display* display);

// Marks the window creation that runs during its lifetime.
class WindowCreation {
 public:
  WindowCreation();
  ~WindowCreation();
  WindowCreation(const WindowCreation&) = delete;
  WindowCreation& operator=(const WindowCreation&) = delete;
};

}  // namespace platform::window
