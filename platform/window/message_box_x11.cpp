// The EWMH hints of a message box: the transient-for hint names its owner, the window type makes
// it a dialog, _NET_WM_STATE_ABOVE keeps it over other windows and _NET_WM_STATE_MODAL over its
// owner.
#include "platform/window/message_box_x11.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/window/window_manager.h"
#include "platform/window/window_thread_check.h"
#include "platform/window/x11_atoms.h"

namespace platform::window {

void mark_as_dialog(Display* display, Window dialog, Window owner) {
  ASSERT_WINDOW_THREAD();
  XSetTransientForHint(display, dialog, owner);
  Atom dialog_type = atom(display, "_NET_WM_WINDOW_TYPE_DIALOG");
  XChangeProperty(display, dialog, atom(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(&dialog_type), 1);
  XFlush(display);
}

void set_above_and_modal(Display* display, Window box) {
  ASSERT_WINDOW_THREAD();
  Atom states[] = {atom(display, "_NET_WM_STATE_ABOVE"), atom(display, "_NET_WM_STATE_MODAL")};
  XChangeProperty(display, box, atom(display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(states), 2);
  XFlush(display);
}

void keep_above(Display* display, Window box, bool window_manager) {
  ASSERT_WINDOW_THREAD();
  if (window_manager) {
    send_window_state(display, box, true, "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_MODAL");
    return;
  }
  XRaiseWindow(display, box);
  XFlush(display);
}

}  // namespace platform::window
