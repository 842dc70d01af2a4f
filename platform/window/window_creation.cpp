// The hook sits in Xlib's wire-to-event conversion, as the close hook does (wire_to_event.h). Like
// the close hook's converter, it tells the main window by its id in MainWindowIds (main_window()):
// a plain read on the window thread, with no Xlib call and no lock, and made only while a box is
// created, when the main window's id has long been set.
#include "platform/window/window_creation.h"

#include <X11/Xlibint.h>
#undef min
#undef max

#include "platform/window/main_window.h"
#include "platform/window/window_thread_check.h"
#include "platform/window/wire_to_event.h"
#include "platform/window/x_errors.h"

namespace platform::window {
namespace {

WireToEvent previous_converter = nullptr;
bool creating = false;

Bool on_destroy_notify(Display* display, XEvent* event, xEvent* wire) {
  const Bool keep = previous_converter(display, event, wire);
  if (!keep || !creating || event->type != DestroyNotify) return keep;
  const Window gone = event->xdestroywindow.window;
  if (gone == main_window().ids.window) return keep;
  note_window_lost(gone);
  XMapEvent map{};
  map.type = MapNotify;
  map.serial = event->xany.serial;
  map.display = display;
  map.event = gone;
  map.window = gone;
  event->xmap = map;
  return keep;
}

}  // namespace

void release_map_waits_on_destroy(Display* display) {
  ASSERT_WINDOW_THREAD();
  previous_converter = XESetWireToEvent(display, DestroyNotify, on_destroy_notify);
}

WindowCreation::WindowCreation() {
  creating = true;
}

WindowCreation::~WindowCreation() {
  creating = false;
}

}  // namespace platform::window
