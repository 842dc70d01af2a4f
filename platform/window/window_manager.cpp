// A window manager announces itself with _NET_SUPPORTING_WM_CHECK on the root window; states are
// asked for with a ClientMessage to the root window and read back from the window's _NET_WM_STATE.
#include "platform/window/window_manager.h"

#include <X11/Xatom.h>

#include "platform/window/window_thread_check.h"
#include "platform/window/x11_atoms.h"

namespace platform::window {

// Counts a window manager as present only when the root window's _NET_SUPPORTING_WM_CHECK holds
// exactly one item of type WINDOW; a missing atom, another type or an empty property all give
// false.
bool window_manager_present(Display* display) {
  ASSERT_WINDOW_THREAD();
  const Atom check = existing_atom(display, "_NET_SUPPORTING_WM_CHECK");
  // An atom nobody interned means nobody ever set the property, so this answers without reading
  // the root window.
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &remaining, &data);
  const bool present = status == Success && type == XA_WINDOW && count == 1;
  // The buffer is freed whether or not the answer counted.
  if (data != nullptr) XFree(data);
  return present;
}

void send_window_state(Display* display, Window window, bool add, const char* state,
                       const char* second_state) {
  ASSERT_WINDOW_THREAD();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = atom(display, "_NET_WM_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
  event.xclient.data.l[1] = static_cast<long>(atom(display, state));
  // Zero in the second slot tells the window manager that there is no second state.
  event.xclient.data.l[2] =
      second_state != nullptr ? static_cast<long>(atom(display, second_state)) : 0;
  event.xclient.data.l[3] = 1;  // a normal application
  // Sent to the root window with these masks, as EWMH asks, so that the window manager, which
  // listens there, receives it.
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  // Flushed so the request leaves Xlib's output buffer now.
  XFlush(display);
}

bool shown_full_screen(Display* display, Window window) {
  ASSERT_WINDOW_THREAD();
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // At most 64 atoms are read, and states past them are not looked at.
  const int status = XGetWindowProperty(display, window, atom(display, "_NET_WM_STATE"), 0, 64,
                                        False, XA_ATOM, &type, &format, &count, &remaining, &data);
  bool full_screen = false;
  // Xlib hands format-32 items back as longs, the size of Atom, so the buffer reads as an array of
  // atoms.
  if (status == Success && type == XA_ATOM && format == 32) {
    const Atom wanted = atom(display, "_NET_WM_STATE_FULLSCREEN");
    const auto* states = reinterpret_cast<const Atom*>(data);
    for (unsigned long index = 0; index < count; ++index) {
      if (states[index] == wanted) full_screen = true;
    }
  }
  if (data != nullptr) XFree(data);
  return full_screen;
}

}  // namespace platform::window
