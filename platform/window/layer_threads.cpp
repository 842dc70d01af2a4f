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
#include "platform/window/main_loop_cycle.h"

namespace platform::window {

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
