// Without a window manager the window covers the screen at (0, 0) and is raised; leaving puts back
// the geometry it had (freeglut's own switch would leave it at a negative position).
#include "platform/window/full_screen_switch.h"

#include "platform/window/window_manager.h"
#include "platform/window/window_thread_check.h"

namespace platform::window {

void FullScreenSwitch::enter() {
  ASSERT_WINDOW_THREAD();
  if (window_manager_) {
    send_window_state(display_, window_, true, "_NET_WM_STATE_FULLSCREEN");
    return;
  }
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window_, &attributes);
  saved_x_ = attributes.x;
  saved_y_ = attributes.y;
  saved_width_ = static_cast<unsigned>(attributes.width);
  saved_height_ = static_cast<unsigned>(attributes.height);
  const int screen_number = DefaultScreen(display_);
  XMoveResizeWindow(display_, window_, 0, 0,
                    static_cast<unsigned>(DisplayWidth(display_, screen_number)),
                    static_cast<unsigned>(DisplayHeight(display_, screen_number)));
  XRaiseWindow(display_, window_);
  XFlush(display_);
}

void FullScreenSwitch::leave() {
  ASSERT_WINDOW_THREAD();
  if (window_manager_) {
    send_window_state(display_, window_, false, "_NET_WM_STATE_FULLSCREEN");
    return;
  }
  XMoveResizeWindow(display_, window_, saved_x_, saved_y_, saved_width_, saved_height_);
  XFlush(display_);
}

}  // namespace platform::window
