// Our own message boxes, freeglut windows of their own: the runtime-error report (Yes/No), the
// critical-error box (OK) and the "Alert" box. They answer to the mouse and to the keys of
// MessageBoxKeys; the close button answers a box with OK alone. A box stays above the other
// windows, takes the keyboard as it opens, and the keys typed in the main window while it is open
// answer it too. The main window goes on being shown meanwhile. Main thread only.
#pragma once

#include <X11/Xlib.h>

#include <functional>

#include "platform/core/key_queue.h"
#include "platform/window/dialog_slot.h"
#include "platform/window/key_listener.h"

namespace platform::window {

struct MessageBoxOwner {
  int glut_window = 0;
  Display* display = nullptr;
  Window window = None;
  bool window_manager = false;
  KeyListener* key_listener = nullptr;
};

void init_message_boxes(const MessageBoxOwner& owner);
// Opens a box; on_answer runs once with true for Yes or OK.
void open_message_box(const DialogRequest& request, std::function<void(bool)> on_answer);
// Opens the box the program thread asks for in the dialog slot, if it asks; its answer goes back
// there.
void open_requested_message_box();
// A key of the main window's key stream, which carries the boxes' keys too: true when a box is
// open, or asked for, and takes it, so that it never reaches the key queue.
bool message_box_takes_key(KeyPair key);
// The main window was raised (full screen without a window manager): the boxes go back above it.
void keep_message_boxes_above();
// The close button of a box was pressed.
void message_box_close_button(Window window);
// The program is to stop: every open box is answered as its way out answers it (No, or OK), and
// a box asked for is answered No without being opened, so the program thread can park.
void end_message_boxes_for_stop();

}  // namespace platform::window
