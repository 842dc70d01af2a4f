// The wake-ups: each sleeper of the table woken by its own means, and the main-loop thread's
// announced sleep.
#include "platform/core/thread_wakeups.h"

#include "platform/core/layer_state.h"

namespace platform {
namespace {

// Both sides change the announcement with a read-modify-write (the main-loop thread announces
// before it looks for work): whichever comes second sees the other's, so either the main-loop
// thread sees what the caller changed, or the caller finds it announced and wakes it. A screen
// change ends only a sleep with nothing left to do; mark_changed looks at the announcement first,
// so the drawing that follows a wake-up costs no read-modify-write.
void wake_main_loop(Change change) {
  std::atomic<MainLoopSleep>& sleep = layer_state.main_loop_sleep;
  bool was_asleep = false;
  if (change == Change::kWaitBegun) {
    // The program waits' own announcement (wake_at_next_wait) asked for this one.
    was_asleep = true;
  } else if (change == Change::kScreenChanged) {
    MainLoopSleep expected = MainLoopSleep::kUntilWoken;
    was_asleep =
        sleep.compare_exchange_strong(expected, MainLoopSleep::kAwake, std::memory_order_acq_rel);
  } else {
    was_asleep =
        sleep.exchange(MainLoopSleep::kAwake, std::memory_order_acq_rel) != MainLoopSleep::kAwake;
  }
  if (was_asleep) main_loop_wake().notify();
}

}  // namespace

void wake_for(Change change) {
  const Sleepers sleepers = woken_by(change);
  if (sleepers.main_loop) wake_main_loop(change);
  if (sleepers.stop_waiters) layer_state.lifecycle.notify_all();
  if (sleepers.screen_change) layer_state.screen_change_request.notify_all();
  if (sleepers.program) program_thread_wake().notify();
  if (sleepers.host) host_thread_wake().notify();
}

WakeSignal& host_thread_wake() {
  static WakeSignal wake;
  return wake;
}

WakeSignal& program_thread_wake() {
  static WakeSignal wake;
  return wake;
}

WakeSignal& main_loop_wake() {
  static WakeSignal wake;
  return wake;
}

void announce_main_loop_sleep() {
  // Sequentially consistent, as are the screen's change counter and the lifecycle word that the
  // look reads after it.
  layer_state.main_loop_sleep.exchange(MainLoopSleep::kUntilWoken, std::memory_order_seq_cst);
}

void main_loop_sleep_until_woken() {
  main_loop_wake().wait_ms(-1);
}

void main_loop_sleep_until_due(int64_t left_ms) {
  MainLoopSleep expected = MainLoopSleep::kUntilWoken;
  if (!layer_state.main_loop_sleep.compare_exchange_strong(expected, MainLoopSleep::kUntilDue,
                                                           std::memory_order_acq_rel)) {
    return;  // woken since the announcement: look again at once
  }
  if (left_ms > 0) main_loop_wake().wait_ms(static_cast<int>(left_ms));
}

void wait_for_stop() {
  for (;;) {
    const uint32_t word = layer_state.lifecycle.load(std::memory_order_seq_cst);
    if (stop_requested(unpack(word))) return;
    layer_state.lifecycle.wait(word, std::memory_order_seq_cst);  // the stop wakes it
  }
}

}  // namespace platform
