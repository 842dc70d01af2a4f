// Full screen: the _NET_WM_STATE request when a window manager runs, otherwise the window moved
// over the whole screen and later put back where it was. Window thread only.
#pragma once

#include <X11/Xlib.h>

#include "platform/window/main_window_ids.h"

namespace platform::window {

class FullScreenSwitch {
 public:
  void enter(const MainWindowIds& main);
  void leave(const MainWindowIds& main);

 private:
  // The geometry to put back, without a window manager.
  int saved_x_ = 0, saved_y_ = 0;
  unsigned saved_width_ = 0, saved_height_ = 0;
};

}  // namespace platform::window
