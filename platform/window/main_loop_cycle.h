// The main-loop thread's pass, apart from its sleep: the end of the run, the screen-change
// handshake, and the frame-conversion policy (when a changed screen becomes the next display
// buffer). The thread itself is in layer_threads.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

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
  // Builds a frame from the screen (convert_screen, unless a test acts between reading and
  // publishing).
  using FrameBuilder = std::function<void(const Screen&, DisplayBuffer&)>;
  // Tests pass waits of their own and a frame builder.
  explicit MainLoopCycle(ProgramWaits& waits = program_waits(), FrameBuilder build = {});

  // Answers whatever is pending at now_ms (milliseconds on a monotonic clock). Returns the time
  // at which it wants to run again without being woken (a conversion put off until the program
  // thread waits, or at the latest until the cadence falls due), or kUntilWoken.
  int64_t run(int64_t now_ms);

 private:
  int64_t convert_if_changed(int64_t now_ms);

  ProgramWaits& waits_;
  FrameBuilder build_frame_;
  // The screen's change count that the last published frame shows.
  std::optional<uint64_t> converted_change_count_;
  // When the main loop first saw the change that no frame shows yet.
  std::optional<int64_t> change_seen_ms_;
  // When the last conversion began, published or not.
  std::optional<int64_t> attempted_at_ms_;
};

}  // namespace platform::window
