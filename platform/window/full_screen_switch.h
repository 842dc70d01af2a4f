// Full screen: the _NET_WM_STATE request when a window manager runs, otherwise the window moved
// over the whole screen and later put back where it was. Window thread only.
#pragma once

#include <X11/Xlib.h>

namespace platform::window {

class FullScreenSwitch {
 public:
  FullScreenSwitch(Display* display, Window window, bool window_manager)
      : display_(display), window_(window), window_manager_(window_manager) {}
  void enter();
  void leave();

 private:
  Display* display_;
  Window window_;
  bool window_manager_;
  int saved_x_ = 0, saved_y_ = 0;
  unsigned saved_width_ = 0, saved_height_ = 0;
};

}  // namespace platform::window
