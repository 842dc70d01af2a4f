// The verbs. Every wake-up is an eventfd write or a futex wake, so a verb costs a system call only
// when somebody may sleep on what it changed.
#include "platform/core/verbs.h"

#include <unistd.h>

#include "platform/core/runtime_flags.h"
#include "platform/core/wake_signal.h"

namespace platform {

void request_pause() {
  // Sequentially consistent, paired with the statement boundary's clear and reads.
  pause_requested.store(1, std::memory_order_seq_cst);
  event_pending.store(1, std::memory_order_seq_cst);
  program_thread_wake().notify();
}

bool press_key(KeyPair pair) {
  bool queued = false;
  // The key that ends a pause is used up by it.
  if (pause_requested.exchange(0, std::memory_order_acq_rel) == 0) queued = key_queue().push(pair);
  program_thread_wake().notify();
  return queued;
}

void request_close() {
  close_requested.store(1, std::memory_order_release);
  wake_main_loop();
  program_thread_wake().notify();
}

void press_close_button() {
  close_button_pressed.store(true, std::memory_order_release);
  wake_main_loop();
  program_thread_wake().notify();
}

void request_stop() {
  // Sequentially consistent, paired with the statement boundary's clear and reads.
  stop_requested.store(1, std::memory_order_seq_cst);
  event_pending.store(1, std::memory_order_seq_cst);
  stop_requested.notify_all();  // the timer-event thread blocks on the word itself
  program_thread_wake().notify();
  host_thread_wake().notify();  // the window thread closes any box the program thread waits in
}

void acknowledge_exit(uint32_t thread_bit) {
  exit_acknowledged.fetch_or(thread_bit, std::memory_order_acq_rel);
  wake_main_loop();
}

void request_process_end(int32_t exit_code) {
  int32_t expected = -1;
  layer_state.process_end_code.compare_exchange_strong(expected, exit_code,
                                                       std::memory_order_acq_rel);
  host_thread_wake().notify();
}

int32_t requested_process_end_code() {
  return layer_state.process_end_code.load(std::memory_order_acquire);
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
