// The main-loop thread's pass: the end duty first, then the screen-change grant, then a frame when
// the program thread waits or the cadence falls due.
#include "platform/window/main_loop_cycle.h"

#include <utility>

#include "platform/core/layer_state.h"
#include "platform/core/thread_wakeups.h"
#include "platform/core/verbs.h"
#include "platform/window/palette_conversion.h"

namespace platform::window {

DisplayBufferRing& display_buffers() {
  static DisplayBufferRing ring;
  return ring;
}

MainLoopCycle::MainLoopCycle(ProgramWaits& waits, FrameBuilder build)
    : waits_(waits), build_frame_(std::move(build)) {}

int64_t MainLoopCycle::run(int64_t now_ms) {
  switch (end_duty(lifecycle_now())) {
    case EndDuty::kNothing:
      break;
    case EndDuty::kSendStop:
      request_stop();
      // The program thread or the timer-event thread may have finished meanwhile: look again.
      if (end_duty(lifecycle_now()) != EndDuty::kEndProcess) break;
      [[fallthrough]];
    case EndDuty::kEndProcess:
      request_process_end();
      return kUntilWoken;
  }
  if (grant_screen_change()) return kUntilWoken;  // the image is not to be read meanwhile
  return convert_if_changed(now_ms);
}

// A change reaches a frame when the program thread waits, so every drawing operation that ends
// before the wait (a whole edit of the line editor) shows at once; a frame whose conversion the
// program thread left its wait during may show an operation half done and is thrown away. Only
// while the program draws for longer than kConversionIntervalMs without waiting is a frame taken
// as it stands, to show the progress.
int64_t MainLoopCycle::convert_if_changed(int64_t now_ms) {
  const Screen& source = screen();
  const uint64_t change_count = source.change_count();
  if (change_count == converted_change_count_) {
    change_seen_ms_.reset();
    waits_.no_wake_at_waits();
    return kUntilWoken;
  }
  if (!change_seen_ms_) change_seen_ms_ = now_ms;
  if (attempted_at_ms_ && now_ms < *attempted_at_ms_ + kShortestFrameGapMs) {
    return *attempted_at_ms_ + kShortestFrameGapMs;
  }
  const int64_t cadence_due_ms = *change_seen_ms_ + kConversionIntervalMs;
  uint64_t wait_word = waits_.word();
  if (!ProgramWaits::is_waiting(wait_word) && now_ms < cadence_due_ms) {
    waits_.wake_at_next_wait();
    wait_word = waits_.word();
    if (!ProgramWaits::is_waiting(wait_word)) return cadence_due_ms;
  }
  waits_.no_wake_at_waits();
  attempted_at_ms_ = now_ms;
  DisplayBufferRing& ring = display_buffers();
  DisplayBuffer& buffer = ring.begin_build();
  if (build_frame_) {
    build_frame_(source, buffer);
  } else {
    convert_screen(source, buffer);
  }
  const bool whole = ProgramWaits::is_waiting(wait_word) && waits_.still_in(wait_word);
  if (!whole && now_ms < cadence_due_ms) {
    ring.abandon_build();
    return now_ms + kShortestFrameGapMs;
  }
  ring.finish_build();
  wake_for(Change::kFrameReady);
  converted_change_count_ = change_count;
  // A change made during the conversion waits for the next frame, counted from now.
  if (source.change_count() == change_count) {
    change_seen_ms_.reset();
    return kUntilWoken;
  }
  change_seen_ms_ = now_ms;
  return now_ms + kShortestFrameGapMs;
}

}  // namespace platform::window
