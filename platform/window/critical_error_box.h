// The box of a critical error. The thread that raised the error is parked (it may be inside a
// signal handler, where no box can be shown); the window thread shows the box instead.
#pragma once

namespace platform::window {

// Called by the window thread each time it wakes: once a critical error has been raised, opens its
// box (the single button OK), whose OK ends the process with exit code 0. True when it opened the
// box just now (the current freeglut window has then changed).
bool serve_critical_error();

}  // namespace platform::window
