// The three threads of the layer beside the window thread:
// - the program thread runs the program's main routine;
// - the timer-event thread has no timers to serve: it blocks until the stop is requested and then
//   marks itself ended (exit_acknowledged);
// - the main-loop thread answers a close (close_requested: the end of the run, No, Ctrl+Break, the
//   close button) with the stop request,
//   answers the screen-change request word, converts the screen into the next display buffer when
//   it changed (at most once per 32 ms), and asks for the end of the process (exit code 0) once
//   the program thread has parked and the timer-event thread has ended. Between these it sleeps
//   until something it answers changes (see wake_main_loop) or a deferred conversion falls due.
#pragma once

#include <cstdint>

#include "platform/core/program_thread.h"
#include "platform/window/display_buffer_ring.h"

namespace platform::window {

// The display buffers the main-loop thread fills and the window shows.
DisplayBufferRing& display_buffers();

inline constexpr int64_t kConversionIntervalMs = 32;
// What MainLoopCycle::run returns when only a wake-up can give it more to do.
inline constexpr int64_t kUntilWoken = -1;

// One pass of the main-loop thread, apart from its sleep.
class MainLoopCycle {
 public:
  // Answers whatever is pending at now_ms (milliseconds on a monotonic clock). Returns the time
  // at which it wants to run again without being woken (a conversion put off to keep the 32 ms
  // cadence), or kUntilWoken.
  int64_t run(int64_t now_ms);
  // The end of the process has been asked for: nothing is left to do.
  bool finished() const;

 private:
  int64_t convert_if_changed(int64_t now_ms);

  bool converted_once_ = false;
  uint64_t converted_change_count_ = 0;
  int64_t converted_at_ms_ = 0;
};

// Marks the display side attached and starts the main-loop, timer-event and program threads.
void start_layer_threads(MainRoutine routine);

}  // namespace platform::window
