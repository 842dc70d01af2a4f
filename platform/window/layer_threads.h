// The three threads of the layer beside the window thread:
// - the program thread runs the program's main routine;
// - the timer-event thread polls every millisecond (it has no timers to serve) and, once the stop
//   is requested, marks itself ended in exit_acknowledged;
// - the main-loop thread runs a 16 ms cycle: it answers the close button and close_requested with
//   the stop request, answers the screen-change request word, converts the screen into the next
//   display buffer every second cycle when the screen changed, and asks for the end of the
//   process (exit code 0) once the program thread has parked and the timer-event thread has ended.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/core/program_thread.h"
#include "platform/window/display_buffer_ring.h"

namespace platform::window {

// Set by the window thread when the user presses the window's close button.
inline std::atomic<bool> close_button_pressed{false};

// The display buffers the main-loop thread fills and the window shows.
DisplayBufferRing& display_buffers();

// One cycle of the main-loop thread, apart from its sleep; cycle counts from 0.
class MainLoopCycle {
 public:
  void run(uint64_t cycle);
  bool finished() const { return finished_; }

 private:
  void convert_if_changed();

  bool stop_sent_ = false;
  bool finished_ = false;
  bool converted_once_ = false;
  uint64_t converted_change_count_ = 0;
};

inline constexpr int64_t kMainLoopCycleMs = 16;
inline constexpr int64_t kTimerPollMs = 1;

// Marks the display side attached and starts the main-loop, timer-event and program threads.
void start_layer_threads(MainRoutine routine);

}  // namespace platform::window
