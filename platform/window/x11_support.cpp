// Xlib pieces of the window. The close hook sits in Xlib's wire-to-event conversion on freeglut's
// own connection: it lets the previous converter build the event, then swallows WM_DELETE_WINDOW
// so freeglut never sees it. It makes no Xlib calls itself (it runs with the display locked).
#include "platform/window/x11_support.h"

#include <X11/Xatom.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#undef min
#undef max

#include "platform/core/verbs.h"
#include "platform/window/main_thread_check.h"

namespace platform::window {

namespace {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
// The converter Xlib had for ClientMessage before the hook, which builds every event first.
WireToEvent previous_converter = nullptr;
// Atoms are interned once at install, so the hook only compares numbers.
Atom wm_protocols = None;
Atom wm_delete_window = None;
// The window whose WM_DELETE_WINDOW counts as the program's close button; any other window's
// counts as a dialog's.
Window hooked_main_window = None;
// The dialog whose close button was pressed last; a second press before take_closed_dialog
// replaces the first.
std::optional<Window> closed_dialog;

Bool convert_client_message(Display* display, XEvent* event, xEvent* wire) {
  // Only an event the previous converter kept is looked at.
  const Bool keep = previous_converter(display, event, wire);
  if (keep && event->type == ClientMessage && event->xclient.message_type == wm_protocols &&
      static_cast<Atom>(event->xclient.data.l[0]) == wm_delete_window) {
    if (event->xclient.window == hooked_main_window) {
      press_close_button();
    } else {
      closed_dialog = event->xclient.window;
    }
    // False tells Xlib to drop the event, so freeglut never queues it.
    return False;
  }
  return keep;
}

Atom atom(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

}  // namespace

// The atoms and the window are set before the converter is swapped in, so the hook never runs with
// them unset.
void install_close_hook(Display* display, Window main_window) {
  ASSERT_MAIN_THREAD();
  wm_protocols = atom(display, "WM_PROTOCOLS");
  wm_delete_window = atom(display, "WM_DELETE_WINDOW");
  hooked_main_window = main_window;
  previous_converter = XESetWireToEvent(display, ClientMessage, convert_client_message);
}

// Hands out the pending dialog close and clears it, so each press is served once.
std::optional<Window> take_closed_dialog() {
  std::optional<Window> taken = closed_dialog;
  closed_dialog.reset();
  return taken;
}

// Asks for the property only when its atom already exists, and needs exactly one WINDOW item back.
bool window_manager_present(Display* display) {
  ASSERT_MAIN_THREAD();
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &remaining, &data);
  const bool present = status == Success && type == XA_WINDOW && count == 1;
  if (data != nullptr) XFree(data);
  return present;
}

// Pins the minimum and maximum aspect to the screen's ratio and sets a minimum of a quarter of the
// screen per side: a 1920x1080 screen gives at least 480x270. The hints already set are read first
// and only these flags added, so they are kept.
void set_aspect_hints(Display* display, Window window, Size screen) {
  ASSERT_MAIN_THREAD();
  XSizeHints* hints = XAllocSizeHints();
  // Without hints memory, the window simply keeps its old hints.
  if (hints == nullptr) return;
  long supplied = 0;
  XGetWMNormalHints(display, window, hints, &supplied);
  hints->flags |= PAspect | PMinSize;
  hints->min_aspect.x = hints->max_aspect.x = screen.width;
  hints->min_aspect.y = hints->max_aspect.y = screen.height;
  hints->min_width = screen.width / 4;
  hints->min_height = screen.height / 4;
  XSetWMNormalHints(display, window, hints);
  XFree(hints);
  XFlush(display);
}

// Transient-for ties the box to its owner for stacking; the EWMH type asks for dialog decoration.
void mark_as_dialog(Display* display, Window dialog, Window owner) {
  ASSERT_MAIN_THREAD();
  XSetTransientForHint(display, dialog, owner);
  Atom dialog_type = atom(display, "_NET_WM_WINDOW_TYPE_DIALOG");
  XChangeProperty(display, dialog, atom(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(&dialog_type), 1);
  XFlush(display);
}

// Returns false without asking while the window is unknown or not viewable, because focus on an
// unviewable window is a BadMatch error. The event loop retries until this returns true.
bool give_focus(Display* display, Window window) {
  ASSERT_MAIN_THREAD();
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  if (attributes.map_state != IsViewable) return false;
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XFlush(display);
  return true;
}

Size current_size(Display* display, Window window) {
  ASSERT_MAIN_THREAD();
  XWindowAttributes attributes{};
  // 0x0 never equals a real client size, so still_has_size answers false when the window cannot be
  // read.
  if (XGetWindowAttributes(display, window, &attributes) == 0) return Size{};
  return Size{attributes.width, attributes.height};
}

bool shown_full_screen(Display* display, Window window) {
  ASSERT_MAIN_THREAD();
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, atom(display, "_NET_WM_STATE"), 0, 64,
                                        False, XA_ATOM, &type, &format, &count, &remaining, &data);
  bool full_screen = false;
  // Anything other than an array of atoms counts as not full screen.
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

void send_window_state(Display* display, Window window, bool add, const char* state,
                       const char* second_state) {
  ASSERT_MAIN_THREAD();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = atom(display, "_NET_WM_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
  event.xclient.data.l[1] = static_cast<long>(atom(display, state));
  event.xclient.data.l[2] =
      second_state != nullptr ? static_cast<long>(atom(display, second_state)) : 0;
  event.xclient.data.l[3] = 1;  // a normal application
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
}

void FullScreenSwitch::send_state(bool add) {
  send_window_state(display_, window_, add, "_NET_WM_STATE_FULLSCREEN");
}

// With a window manager, only the state is asked for and the manager does the resizing. Without
// one, the window saves its geometry and covers the screen itself.
void FullScreenSwitch::enter() {
  ASSERT_MAIN_THREAD();
  if (window_manager_) {
    send_state(true);
    return;
  }
  XWindowAttributes attributes{};
  // Without a window manager nothing reparents the window, so x and y are relative to the root and
  // leave can restore them as they are.
  XGetWindowAttributes(display_, window_, &attributes);
  saved_x_ = attributes.x;
  saved_y_ = attributes.y;
  saved_width_ = static_cast<unsigned>(attributes.width);
  saved_height_ = static_cast<unsigned>(attributes.height);
  const int screen_number = DefaultScreen(display_);
  XMoveResizeWindow(display_, window_, 0, 0,
                    static_cast<unsigned>(DisplayWidth(display_, screen_number)),
                    static_cast<unsigned>(DisplayHeight(display_, screen_number)));
  // Raised because no window manager stacks it above the others.
  XRaiseWindow(display_, window_);
  XFlush(display_);
}

void FullScreenSwitch::leave() {
  ASSERT_MAIN_THREAD();
  if (window_manager_) {
    send_state(false);
    return;
  }
  // Restores the geometry that the last enter without a window manager saved.
  XMoveResizeWindow(display_, window_, saved_x_, saved_y_, saved_width_, saved_height_);
  XFlush(display_);
}

}  // namespace platform::window
