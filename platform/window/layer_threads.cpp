// The main-loop and timer-event threads, and the start of all three. The threads are detached: the
// process ends with _Exit once they have parked, so nothing ever joins them.
#include "platform/window/layer_threads.h"

#include <pthread.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/core/layer_state.h"
#include "platform/core/screen.h"
#include "platform/core/thread_wakeups.h"
#include "platform/core/verbs.h"
#include "platform/window/palette_conversion.h"

namespace platform::window {

DisplayBufferRing& display_buffers() {
  static DisplayBufferRing ring;
  return ring;
}

MainLoopCycle::MainLoopCycle(ProgramWaits& waits, Converter convert)
    : waits_(waits), convert_(std::move(convert)) {}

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
  if (convert_) {
    convert_(source, buffer);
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

namespace {

// Names show in top, gdb and the window benchmark's per-thread figures.
void name_this_thread(const char* name) {
  pthread_setname_np(pthread_self(), name);
}

int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void main_loop_thread() {
  name_this_thread("main-loop");
  MainLoopCycle loop;
  for (;;) {
    // Announced before looking for work: whatever changes after this either is seen by run() or
    // finds the announcement and ends the sleep below (thread_wakeups.h).
    announce_main_loop_sleep();
    const int64_t wake_at_ms = loop.run(steady_ms());
    if (process_end_requested()) return;  // nothing is left to do
    if (wake_at_ms == kUntilWoken) {
      main_loop_sleep_until_woken();
    } else {
      main_loop_sleep_until_due(wake_at_ms - steady_ms());
    }
  }
}

void timer_event_thread() {
  name_this_thread("timer-events");
  wait_for_stop();
  acknowledge_exit(LifecycleEvent::kTimerEnded);
}

}  // namespace

void start_layer_threads(MainRoutine routine) {
  // Attached before the program thread exists, so its first mode set already waits for the
  // main-loop thread's answer instead of racing a conversion.
  attach_display_side();
  std::thread(main_loop_thread).detach();
  std::thread(timer_event_thread).detach();
  std::thread([routine] {
    name_this_thread("program");
    program_thread_entry(routine);
  }).detach();
}

}  // namespace platform::window
