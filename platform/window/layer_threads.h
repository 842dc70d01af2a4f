// The three threads of the layer beside the window thread:
// - the program thread runs the program's main routine;
// - the timer-event thread has no timers to serve: it blocks until the stop is requested and then
//   marks itself ended (acknowledge_exit);
// - the main-loop thread answers a close (close_requested: the end of the run, No, Ctrl+Break, the
//   close button, the main window destroyed from outside) with the stop request, answers the
//   screen-change request word, converts a changed screen into the next display buffer when the
//   program thread waits (or every 32 ms while it draws without waiting), and asks for the end of
//   the process (exit code 0) once the program thread has parked and the timer-event thread has
//   ended. Between these it sleeps until something it answers changes, the program thread begins a
//   wait it holds a change back for, or a put-off conversion falls due (the table in
//   thread_wakeups.h). Its pass is MainLoopCycle (main_loop_cycle.h).
#pragma once

#include "platform/core/program_thread.h"

namespace platform::window {

// Marks the display side (the main-loop thread, as the screen sees it) attached and starts the
// main-loop, timer-event and program threads.
void start_layer_threads(MainRoutine routine);

}  // namespace platform::window
