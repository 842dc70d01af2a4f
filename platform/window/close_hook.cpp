// The close hook sits in Xlib's wire-to-event conversion on freeglut's own connection: it lets the
// previous converter build the event, then swallows WM_DELETE_WINDOW so freeglut never sees it.
#include "platform/window/close_hook.h"

#include <X11/Xlibint.h>
#undef min
#undef max

#include "platform/core/verbs.h"
#include "platform/window/window_thread_check.h"
#include "platform/window/x11_atoms.h"

namespace platform::window {

void CloseHook::install(Display* display, WireToEvent convert) {
  ASSERT_WINDOW_THREAD();
  wm_protocols_ = atom(display, "WM_PROTOCOLS");
  wm_delete_window_ = atom(display, "WM_DELETE_WINDOW");
  previous_converter_ = XESetWireToEvent(display, ClientMessage, convert);
}

Bool CloseHook::filter(Display* display, XEvent* event, _xEvent* wire, Window main_window) {
  const Bool keep = previous_converter_(display, event, wire);
  if (keep && event->type == ClientMessage && event->xclient.message_type == wm_protocols_ &&
      static_cast<Atom>(event->xclient.data.l[0]) == wm_delete_window_) {
    if (event->xclient.window == main_window) {
      request_close();
    } else {
      closed_dialog_ = event->xclient.window;
    }
    return False;
  }
  return keep;
}

std::optional<Window> CloseHook::take_closed_dialog() {
  std::optional<Window> taken = closed_dialog_;
  closed_dialog_.reset();
  return taken;
}

}  // namespace platform::window
