// The process's X error handlers, and the windows they found lost. Xlib's own handlers end the
// process with exit() from inside the failed call, which runs freeglut's and Mesa's exit-time
// clean-up right there (and that can wait for a lock the same thread holds). Ours let pass,
// quietly (x_error_rule.h), the errors that a window of ours gone from under us brings: one about
// that window, which they note as lost; BadGC and BadPixmap about a graphics context or pixmap of
// ours made for a window already gone. They let pass too every BadMatch of SetInputFocus, the
// keyboard given to a window that is not viewable, without looking at which window: one merely
// unmapped passes as well as one on its way to being destroyed. Any other error is reported in one
// line and ends the process with exit code 1 at once, and so does a lost connection. Window thread
// only, like every Xlib call of the program.
#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace platform::window {

// Before the first connection opens.
void install_x_error_handlers();
// The connection on which the program makes its windows (freeglut's): an error about a window of
// its range means that the window is gone. Also learns the server's GLX error codes.
void own_windows_of(Display* display);
// A window of ours is gone: its DestroyNotify arrived, or an X error said so.
void note_window_lost(Window window);
// The windows found lost since the last call, in the order found.
std::vector<Window> take_lost_windows();

}  // namespace platform::window
