// What names the main window to freeglut and X, and whether a window manager runs: set once as the
// window opens (open_window) and kept in MainWindow alone. The pieces that act on the main window
// (the message boxes, the full-screen switch, the close hook) read it from there. Window thread
// only.
#pragma once

#include <X11/Xlib.h>

namespace platform::window {

struct MainWindowIds {
  int glut_window = 0;
  Display* display = nullptr;  // freeglut's connection
  Window window = None;
  bool window_manager = false;
};

}  // namespace platform::window
