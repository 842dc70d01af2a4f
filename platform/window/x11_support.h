// What the window needs from Xlib beyond freeglut: the close button kept as a request, full screen
// with or without a window manager, the aspect-ratio hints, and dialog hints and focus.
// Main thread only.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "platform/window/window_size_rule.h"

namespace platform::window {

// Takes WM_DELETE_WINDOW away from freeglut, which would destroy the window: for the main window
// it presses the close button (press_close_button), for any other window it records that window
// for take_closed_dialog.
void install_close_hook(Display* display, Window main_window);
std::optional<Window> take_closed_dialog();

bool window_manager_present(Display* display);
// Aspect ratio of screen and a small minimum size, for window managers that keep it while dragging.
void set_aspect_hints(Display* display, Window window, Size screen);
void mark_as_dialog(Display* display, Window dialog, Window owner);
// Asks the window manager to add (or remove) one or two _NET_WM_STATE states of a mapped window.
void send_window_state(Display* display, Window window, bool add, const char* state,
                       const char* second_state = nullptr);
// False while the window is not viewable yet (focusing it then would be an X error).
bool give_focus(Display* display, Window window);
// The window's client size as the server has it now (a ConfigureNotify may be older), and
// whether the window manager shows it full screen now.
Size current_size(Display* display, Window window);
bool shown_full_screen(Display* display, Window window);

// Full screen: the _NET_WM_STATE request when a window manager runs, otherwise the window moved
// over the whole screen and later put back where it was.
class FullScreenSwitch {
 public:
  FullScreenSwitch(Display* display, Window window, bool window_manager)
      : display_(display), window_(window), window_manager_(window_manager) {}
  void enter();
  void leave();

 private:
  void send_state(bool add);

  Display* display_;
  Window window_;
  bool window_manager_;
  int saved_x_ = 0, saved_y_ = 0;
  unsigned saved_width_ = 0, saved_height_ = 0;
};

}  // namespace platform::window
