// The main-loop and timer-event threads, and the start of all three. The threads are detached: the
// process ends with _Exit once they have parked, so nothing ever joins them.
#include "platform/window/layer_threads.h"

#include <pthread.h>

#include <chrono>
#include <thread>

#include "platform/core/runtime_flags.h"
#include "platform/core/screen.h"
#include "platform/core/verbs.h"
#include "platform/core/wake_signal.h"
#include "platform/window/palette_conversion.h"

namespace platform::window {

DisplayBufferRing& display_buffers() {
  static DisplayBufferRing ring;
  return ring;
}

bool MainLoopCycle::finished() const {
  return end_duty(lifecycle_now()) == EndDuty::kFinished;
}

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
    case EndDuty::kFinished:
      return kUntilWoken;
  }
  // The program thread moves the word from none to requested and from granted to none, and wakes
  // this thread each time; this thread grants a request and builds no buffer until the word is
  // none again, so the image is never replaced under a conversion.
  const ScreenChange change = layer_state.screen_change_request.load(std::memory_order_acquire);
  if (change == ScreenChange::kRequested) {
    layer_state.screen_change_request.store(ScreenChange::kGranted, std::memory_order_release);
  }
  if (change != ScreenChange::kNone) return kUntilWoken;
  return convert_if_changed(now_ms);
}

int64_t MainLoopCycle::convert_if_changed(int64_t now_ms) {
  const Screen& source = screen();
  const uint64_t change_count = source.change_count();
  if (converted_once_ && change_count == converted_change_count_) return kUntilWoken;
  const int64_t due_ms = converted_at_ms_ + kConversionIntervalMs;
  if (converted_once_ && now_ms < due_ms) return due_ms;
  DisplayBufferRing& ring = display_buffers();
  convert_screen(source, ring.begin_build());
  ring.finish_build();
  host_thread_wake().notify();  // a frame is ready for the window thread
  converted_once_ = true;
  converted_change_count_ = change_count;
  converted_at_ms_ = now_ms;
  return kUntilWoken;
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
  std::atomic<bool>& sleeping = layer_state.main_loop_sleeping;
  for (;;) {
    // Announced before looking for work: whatever changes after this either is seen by run() or
    // finds the announcement and wakes the wait below (wake_main_loop).
    sleeping.exchange(true, std::memory_order_seq_cst);
    const int64_t wake_at_ms = loop.run(steady_ms());
    if (loop.finished()) return;
    if (wake_at_ms == kUntilWoken) {
      main_loop_wake().wait_ms(-1);
      continue;
    }
    // A conversion put off to keep the cadence: the changes are known already, so sleep plainly.
    sleeping.store(false, std::memory_order_relaxed);
    std::this_thread::sleep_for(std::chrono::milliseconds(wake_at_ms - steady_ms()));
  }
}

void timer_event_thread() {
  name_this_thread("timer-events");
  wait_for_stop();
  acknowledge_exit(kTimerThreadEnded);
}

}  // namespace

void start_layer_threads(MainRoutine routine) {
  // Attached before the program thread exists, so its first mode set already waits for the
  // main-loop thread's answer instead of racing a conversion.
  layer_state.display_attached.store(true, std::memory_order_release);
  std::thread(main_loop_thread).detach();
  std::thread(timer_event_thread).detach();
  std::thread([routine] {
    name_this_thread("program");
    program_thread_entry(routine);
  }).detach();
}

}  // namespace platform::window
