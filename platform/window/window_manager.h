// What the window asks of a window manager (EWMH): whether one runs, the _NET_WM_STATE requests
// of full screen and of the boxes' states, and whether it shows the window full screen.
// Window thread only.
#pragma once

#include <X11/Xlib.h>

namespace platform::window {

bool window_manager_present(Display* display);
// Asks the window manager to add (or remove) one or two _NET_WM_STATE states of a mapped window.
void send_window_state(Display* display, Window window, bool add, const char* state,
                       const char* second_state = nullptr);
// Whether the window manager shows window full screen now.
bool shown_full_screen(Display* display, Window window);

}  // namespace platform::window
