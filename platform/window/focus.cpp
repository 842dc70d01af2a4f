// The focus goes back to the parent should the window go away.
#include "platform/window/focus.h"

#include "platform/window/window_thread_check.h"

namespace platform::window {

bool give_focus(Display* display, Window window) {
  ASSERT_WINDOW_THREAD();
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  if (attributes.map_state != IsViewable) return false;
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XFlush(display);
  return true;
}

}  // namespace platform::window
