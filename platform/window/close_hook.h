// The close button kept as a request: freeglut would destroy a window on WM_DELETE_WINDOW, so the
// hook takes that message away from it. For the main window it presses the layer's close button;
// for any other window (a message box) it records the window for take_closed_dialog.
// Window thread only.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "platform/window/wire_to_event.h"

namespace platform::window {

class CloseHook {
 public:
  // Hooks Xlib's conversion of ClientMessage events on freeglut's own connection; once per
  // process. convert is the function Xlib calls; it passes each event on to filter().
  void install(Display* display, WireToEvent convert);
  // Lets the converter that was there before build the event, then swallows WM_DELETE_WINDOW.
  // It runs with the display locked, so it makes no Xlib calls.
  Bool filter(Display* display, XEvent* event, _xEvent* wire, Window main_window);
  // The box whose close button was pressed since the last call, if any.
  std::optional<Window> take_closed_dialog();

 private:
  WireToEvent previous_converter_ = nullptr;
  Atom wm_protocols_ = None;
  Atom wm_delete_window_ = None;
  std::optional<Window> closed_dialog_;
};

}  // namespace platform::window
