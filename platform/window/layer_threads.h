// The three threads of the layer beside the window thread:
// - the program thread runs the program's main routine;
// - the timer-event thread has no timers to serve: it blocks until the stop is requested and then
//   marks itself ended (acknowledge_exit);
// - the main-loop thread answers a close (close_requested: the end of the run, No, Ctrl+Break, the
//   close button) with the stop request, answers the screen-change request word, converts a
//   changed screen into the next display buffer when the program thread waits (or every 32 ms
//   while it draws without waiting), and asks for the end of the process (exit code 0) once the
//   program thread has parked and the timer-event thread has ended. Between these it sleeps until
//   something it answers changes, the program thread begins a wait it holds a change back for, or
//   a put-off conversion falls due (the table in thread_wakeups.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/program_thread.h"
#include "platform/core/screen.h"
#include "platform/window/display_buffer_ring.h"
#include "platform/window/program_waits.h"

namespace platform::window {

// The display buffers the main-loop thread fills and the window shows.
DisplayBufferRing& display_buffers();

// While the program draws without waiting, a change waits at most this long for its frame.
inline constexpr int64_t kConversionIntervalMs = 32;
// Frames closer together than the window's redisplay timer (about 60 Hz) would never be shown.
inline constexpr int64_t kShortestFrameGapMs = 16;
// What MainLoopCycle::run returns when only a wake-up can give it more to do.
inline constexpr int64_t kUntilWoken = -1;

// One pass of the main-loop thread, apart from its sleep.
class MainLoopCycle {
 public:
  using Converter = std::function<void(const Screen&, DisplayBuffer&)>;
  // Tests pass waits of their own and a converter that acts between reading and publishing.
  explicit MainLoopCycle(ProgramWaits& waits = program_waits(), Converter convert = {});

  // Answers whatever is pending at now_ms (milliseconds on a monotonic clock). Returns the time
  // at which it wants to run again without being woken (a conversion put off until the program
  // thread waits, or at the latest until the cadence falls due), or kUntilWoken.
  int64_t run(int64_t now_ms);

 private:
  int64_t convert_if_changed(int64_t now_ms);

  ProgramWaits& waits_;
  Converter convert_;
  // The screen's change count that the last published frame shows.
  std::optional<uint64_t> converted_change_count_;
  // When the main loop first saw the change that no frame shows yet.
  std::optional<int64_t> change_seen_ms_;
  // When the last conversion began, published or not.
  std::optional<int64_t> attempted_at_ms_;
};

// Marks the display side attached and starts the main-loop, timer-event and program threads.
void start_layer_threads(MainRoutine routine);

}  // namespace platform::window
