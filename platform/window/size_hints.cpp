// WM_NORMAL_HINTS keeps what was there and adds the aspect and the minimum size.
#include "platform/window/size_hints.h"

#include <X11/Xutil.h>

#include "platform/window/window_thread_check.h"

namespace platform::window {

void set_aspect_hints(Display* display, Window window, Size screen) {
  ASSERT_WINDOW_THREAD();
  XSizeHints* hints = XAllocSizeHints();
  // If allocation fails, the window's hints are left as they were.
  if (hints == nullptr) return;
  long supplied = 0;
  // Reading the present hints first keeps flags already set; the return value is not checked, so a
  // window without hints keeps the freshly allocated values.
  XGetWMNormalHints(display, window, hints, &supplied);
  hints->flags |= PAspect | PMinSize;
  // Equal minimum and maximum pin the ratio to the screen's own, 640:200 for a 640x200 screen.
  hints->min_aspect.x = hints->max_aspect.x = screen.width;
  hints->min_aspect.y = hints->max_aspect.y = screen.height;
  // A quarter of the screen size: 160x50 for 640x200.
  hints->min_width = screen.width / 4;
  hints->min_height = screen.height / 4;
  XSetWMNormalHints(display, window, hints);
  XFree(hints);
  XFlush(display);
}

Size current_size(Display* display, Window window) {
  ASSERT_WINDOW_THREAD();
  XWindowAttributes attributes{};
  // A failed query returns an empty size.
  if (XGetWindowAttributes(display, window, &attributes) == 0) return Size{};
  return Size{attributes.width, attributes.height};
}

}  // namespace platform::window
