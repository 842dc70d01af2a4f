// Our own message boxes, freeglut windows of their own: the runtime-error report (Yes/No), the
// critical-error box (OK) and the "Alert" box. They answer to the mouse and to the keys Y, N and
// Enter (the default button, Yes or OK); Esc and the close button answer a box with OK alone. The
// main window goes on being shown while a box is open. Main thread only.
#pragma once

#include <X11/Xlib.h>

#include <functional>

#include "platform/window/dialog_slot.h"

namespace platform::window {

struct MessageBoxOwner {
  int glut_window = 0;
  Display* display = nullptr;
  Window window = None;
  bool window_manager = false;
};

void init_message_boxes(const MessageBoxOwner& owner);
// Opens a box; on_answer runs once with true for Yes or OK.
void open_message_box(const DialogRequest& request, std::function<void(bool)> on_answer);
// The close button of a box was pressed.
void message_box_close_button(Window window);

}  // namespace platform::window
