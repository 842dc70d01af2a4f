// The EWMH states of a message box: _NET_WM_STATE_ABOVE keeps it over other windows,
// _NET_WM_STATE_MODAL over its owner (the transient-for hint names the owner).
#include "platform/window/message_box_x11.h"

#include <X11/Xatom.h>

#include "platform/window/main_thread_check.h"
#include "platform/window/x11_support.h"

namespace platform::window {
namespace {

Atom atom(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

}  // namespace

void set_above_and_modal(Display* display, Window box) {
  ASSERT_MAIN_THREAD();
  Atom states[] = {atom(display, "_NET_WM_STATE_ABOVE"), atom(display, "_NET_WM_STATE_MODAL")};
  XChangeProperty(display, box, atom(display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(states), 2);
  XFlush(display);
}

void keep_above(Display* display, Window box, bool window_manager) {
  ASSERT_MAIN_THREAD();
  if (window_manager) {
    send_window_state(display, box, true, "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_MODAL");
    return;
  }
  XRaiseWindow(display, box);
  XFlush(display);
}

}  // namespace platform::window
