// The wait word and its wake-up.
#include "platform/window/program_waits.h"

#include "platform/core/wake_signal.h"

namespace platform::window {

void ProgramWaits::begin_wait() {
  // Everything drawn before is published by the increment. Both sides use sequentially
  // consistent order here (wake_at_next_wait, then word()): either the main-loop thread sees
  // this wait, or this load sees its wish to be woken.
  word_.fetch_add(1, std::memory_order_seq_cst);
  if (wake_wanted_.load(std::memory_order_seq_cst) &&
      wake_wanted_.exchange(false, std::memory_order_acq_rel)) {
    main_loop_wake().notify();
  }
}

void ProgramWaits::end_wait() {
  word_.fetch_add(1, std::memory_order_seq_cst);
  // The pixels drawn after this are ordered after the increment: a conversion that reads any of
  // them then reads the new word in still_in.
  std::atomic_thread_fence(std::memory_order_release);
}

bool ProgramWaits::still_in(uint64_t word) const {
  std::atomic_thread_fence(std::memory_order_acquire);
  return word_.load(std::memory_order_relaxed) == word;
}

ProgramWaits& program_waits() {
  static ProgramWaits waits;
  return waits;
}

}  // namespace platform::window
