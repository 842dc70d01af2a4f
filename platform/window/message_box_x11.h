// The X side of a message box beyond what freeglut does: the dialog hints that tie it to the main
// window, and, since X has no system-modal box, the states that ask the window manager to keep it
// above every other window and modal for the main window; without a window manager it raises
// itself. Window thread only.
#pragma once

#include <X11/Xlib.h>

namespace platform::window {

// Transient for owner, of the dialog window type.
void mark_as_dialog(Display* display, Window dialog, Window owner);
// Before the window manager has taken the box: the states it reads when it does.
void set_above_and_modal(Display* display, Window box);
// Once the box is shown: the same states as a request to a running window manager (which may have
// taken the box before the property above arrived), or the box raised when there is none.
void keep_above(Display* display, Window box, bool window_manager);

}  // namespace platform::window
