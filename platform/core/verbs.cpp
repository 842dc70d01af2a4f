// The verbs. Each names what it changed and wakes whoever the table of wake-ups says sleeps on it
// (thread_wakeups.h).
#include "platform/core/verbs.h"

#include <unistd.h>

#include <cassert>

#include "platform/core/layer_state.h"
#include "platform/core/thread_wakeups.h"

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
  wake_for(Change::kPause);
}

bool press_key(KeyPair pair) {
  bool queued = false;
  // The key that ends a pause is used up by it.
  if (!apply_lifecycle_event(LifecycleEvent::kKeyPressed).pause_requested) {
    queued = key_queue().push(pair);
  }
  wake_for(Change::kKeyPressed);
  return queued;
}

void request_close() {
  apply_lifecycle_event(LifecycleEvent::kClose);
  wake_for(Change::kClose);
}

void request_stop() {
  // Sequentially consistent, like the statement boundary's clear and reads that pair with it.
  apply_lifecycle_event(LifecycleEvent::kStop);
  layer_state.event_pending.store(true, std::memory_order_seq_cst);
  wake_for(Change::kStop);
}

void enter_report() {
  apply_lifecycle_event(LifecycleEvent::kReportOpened);
}

void leave_report() {
  apply_lifecycle_event(LifecycleEvent::kReportYes);
}

void acknowledge_exit(LifecycleEvent finished) {
  assert(finished == LifecycleEvent::kProgramParked || finished == LifecycleEvent::kTimerEnded);
  apply_lifecycle_event(finished);
  wake_for(Change::kExitAcknowledged);
}

void request_process_end() {
  apply_lifecycle_event(LifecycleEvent::kProcessEnd);
  wake_for(Change::kProcessEnd);
}

void raise_critical_error(int32_t error_number) noexcept {
  int32_t expected = 0;
  layer_state.critical_error.compare_exchange_strong(expected, error_number,
                                                     std::memory_order_acq_rel);
  wake_for(Change::kCriticalError);
  // Returning from a fault handler would run the faulting instruction again: this thread stays
  // here until the process ends.
  for (;;) pause();
}

int32_t raised_critical_error() {
  return layer_state.critical_error.load(std::memory_order_acquire);
}

}  // namespace platform
