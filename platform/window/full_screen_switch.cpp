// Without a window manager the window covers the screen at (0, 0) and is raised; leaving puts back
// the geometry it had (freeglut's own switch would leave it at a negative position).
#include "platform/window/full_screen_switch.h"

#include "platform/window/window_manager.h"
#include "platform/window/window_thread_check.h"

namespace platform::window {

void FullScreenSwitch::enter(const MainWindowIds& main) {
  ASSERT_WINDOW_THREAD();
  if (main.window_manager) {
    send_window_state(main.display, main.window, true, "_NET_WM_STATE_FULLSCREEN");
    return;
  }
  XWindowAttributes attributes{};
  XGetWindowAttributes(main.display, main.window, &attributes);
  saved_x_ = attributes.x;
  saved_y_ = attributes.y;
  saved_width_ = static_cast<unsigned>(attributes.width);
  saved_height_ = static_cast<unsigned>(attributes.height);
  const int screen_number = DefaultScreen(main.display);
  XMoveResizeWindow(main.display, main.window, 0, 0,
                    static_cast<unsigned>(DisplayWidth(main.display, screen_number)),
                    static_cast<unsigned>(DisplayHeight(main.display, screen_number)));
  XRaiseWindow(main.display, main.window);
  XFlush(main.display);
}

void FullScreenSwitch::leave(const MainWindowIds& main) {
  ASSERT_WINDOW_THREAD();
  if (main.window_manager) {
    send_window_state(main.display, main.window, false, "_NET_WM_STATE_FULLSCREEN");
    return;
  }
  XMoveResizeWindow(main.display, main.window, saved_x_, saved_y_, saved_width_, saved_height_);
  XFlush(main.display);
}

}  // namespace platform::window
