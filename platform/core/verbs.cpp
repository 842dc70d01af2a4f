// The verbs. Every wake-up is an eventfd write or a futex wake, so a verb costs a system call only
// when somebody may sleep on what it changed.
#include "platform/core/verbs.h"

#include <unistd.h>

#include "platform/core/runtime_flags.h"
#include "platform/core/wake_signal.h"

namespace platform {

Lifecycle apply_lifecycle_event(LifecycleEvent event) {
  std::atomic<uint32_t>& word = layer_state.lifecycle;
  uint32_t before = word.load(std::memory_order_seq_cst);
  while (!word.compare_exchange_weak(before, pack(next(unpack(before), event)),
                                     std::memory_order_seq_cst)) {
  }
  return unpack(before);
}

void request_pause() {
  // Sequentially consistent, like the statement boundary's clear and reads that pair with it.
  apply_lifecycle_event(LifecycleEvent::kPausePressed);
  layer_state.event_pending.store(true, std::memory_order_seq_cst);
  program_thread_wake().notify();
}

bool press_key(KeyPair pair) {
  bool queued = false;
  // The key that ends a pause is used up by it.
  if (!apply_lifecycle_event(LifecycleEvent::kKeyPressed).pause_requested) {
    queued = key_queue().push(pair);
  }
  program_thread_wake().notify();
  return queued;
}

void request_close() {
  apply_lifecycle_event(LifecycleEvent::kClose);
  wake_main_loop();
  program_thread_wake().notify();
}

void press_close_button() {
  request_close();
}

void request_stop() {
  // Sequentially consistent, like the statement boundary's clear and reads that pair with it.
  apply_lifecycle_event(LifecycleEvent::kStop);
  layer_state.event_pending.store(true, std::memory_order_seq_cst);
  layer_state.lifecycle.notify_all();  // the timer-event thread blocks on the word itself
  program_thread_wake().notify();
  host_thread_wake().notify();  // the window thread closes any box the program thread waits in
}

void wait_for_stop() {
  for (;;) {
    const uint32_t word = layer_state.lifecycle.load(std::memory_order_seq_cst);
    if (stop_requested(unpack(word))) return;
    layer_state.lifecycle.wait(word, std::memory_order_seq_cst);  // request_stop notifies
  }
}

void enter_report() {
  apply_lifecycle_event(LifecycleEvent::kReportOpened);
}

void leave_report() {
  apply_lifecycle_event(LifecycleEvent::kReportYes);
}

void acknowledge_exit(uint32_t thread_bit) {
  if ((thread_bit & kProgramThreadParked) != 0) {
    apply_lifecycle_event(LifecycleEvent::kProgramParked);
  }
  if ((thread_bit & kTimerThreadEnded) != 0) apply_lifecycle_event(LifecycleEvent::kTimerEnded);
  wake_main_loop();
}

void request_process_end() {
  apply_lifecycle_event(LifecycleEvent::kProcessEnd);
  host_thread_wake().notify();
}

void wake_main_loop() {
  // Both sides change the word with a read-modify-write (the main-loop thread sets it before it
  // looks for work): whichever comes second sees the other's, so either the main-loop thread sees
  // what the caller changed, or the caller finds it announced and wakes it.
  if (layer_state.main_loop_sleeping.exchange(false, std::memory_order_acq_rel)) {
    main_loop_wake().notify();
  }
}

void raise_critical_error(int32_t error_number) noexcept {
  int32_t expected = 0;
  layer_state.critical_error.compare_exchange_strong(expected, error_number,
                                                     std::memory_order_acq_rel);
  host_thread_wake().notify();
  // Returning from a fault handler would run the faulting instruction again: this thread stays
  // here until the process ends.
  for (;;) pause();
}

int32_t raised_critical_error() {
  return layer_state.critical_error.load(std::memory_order_acquire);
}

}  // namespace platform
