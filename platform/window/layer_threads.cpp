// The main-loop and timer-event threads, and the start of all three. The threads are detached: the
// process ends with _Exit once they have parked, so nothing ever joins them.
#include "platform/window/layer_threads.h"

#include <pthread.h>

#include <chrono>
#include <thread>

#include "platform/core/runtime_flags.h"
#include "platform/core/screen.h"
#include "platform/core/wake_signal.h"
#include "platform/window/palette_conversion.h"
#include "platform/window/process_end.h"

namespace platform::window {

DisplayBufferRing& display_buffers() {
  static DisplayBufferRing ring;
  return ring;
}

void MainLoopCycle::run(uint64_t cycle) {
  if (finished_) return;
  if (!stop_sent_ && (close_button_pressed.load(std::memory_order_acquire) ||
                      close_requested.load(std::memory_order_acquire) != 0)) {
    stop_requested.store(1, std::memory_order_release);
    event_pending.store(1, std::memory_order_release);
    stop_sent_ = true;
  }
  if (stop_sent_) {
    constexpr uint32_t kBoth = kProgramThreadParked | kTimerThreadEnded;
    if ((exit_acknowledged.load(std::memory_order_acquire) & kBoth) == kBoth) {
      request_process_end(0);
      finished_ = true;
      return;
    }
  }
  // The program thread moves the word 0 -> 1 and 2 -> 0; this thread answers 1 with 2 and builds
  // no buffer until it is 0 again, so the image is never replaced under a conversion.
  const int32_t change_request = screen_change_request.load(std::memory_order_acquire);
  if (change_request == 1) {
    screen_change_request.store(2, std::memory_order_release);
    return;
  }
  if (change_request == 0 && cycle % 2 == 1) convert_if_changed();
}

void MainLoopCycle::convert_if_changed() {
  const Screen& source = screen();
  const uint64_t change_count = source.change_count();
  if (converted_once_ && change_count == converted_change_count_) return;
  DisplayBufferRing& ring = display_buffers();
  convert_screen(source, ring.begin_build());
  ring.finish_build();
  host_thread_wake().notify();  // the window shows it at once
  converted_once_ = true;
  converted_change_count_ = change_count;
}

namespace {

// Names show in top, gdb and the window benchmark's per-thread figures.
void name_this_thread(const char* name) {
  pthread_setname_np(pthread_self(), name);
}

void main_loop_thread() {
  name_this_thread("main-loop");
  MainLoopCycle loop;
  auto next_cycle = std::chrono::steady_clock::now();
  for (uint64_t cycle = 0; !loop.finished(); ++cycle) {
    loop.run(cycle);
    // Absolute wake-up times keep the cycle at 16 ms however long a conversion took.
    next_cycle += std::chrono::milliseconds(kMainLoopCycleMs);
    std::this_thread::sleep_until(next_cycle);
  }
}

void timer_event_thread() {
  name_this_thread("timer-events");
  while (stop_requested.load(std::memory_order_acquire) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kTimerPollMs));
  }
  exit_acknowledged.fetch_or(kTimerThreadEnded, std::memory_order_acq_rel);
}

}  // namespace

void start_layer_threads(MainRoutine routine) {
  // Attached before the program thread exists, so its first mode set already waits for the
  // main-loop thread's answer instead of racing a conversion.
  display_attached.store(true, std::memory_order_release);
  std::thread(main_loop_thread).detach();
  std::thread(timer_event_thread).detach();
  std::thread([routine] {
    name_this_thread("program");
    program_thread_entry(routine);
  }).detach();
}

}  // namespace platform::window
