// The wait word and its wake-up.
#include "platform/window/program_waits.h"

#include "platform/core/thread_wakeups.h"

namespace platform::window {

void ProgramWaits::begin_wait() {
  // Everything drawn before is published by the increment. Both sides use sequentially
  // consistent order here (wake_at_next_wait, then word()): either the main-loop thread sees
  // this wait, or this load sees its wish to be woken.
  word_.fetch_add(1, std::memory_order_seq_cst);
  if (wake_wanted_.load(std::memory_order_seq_cst) &&
      wake_wanted_.exchange(false, std::memory_order_acq_rel)) {
    wake_for(Change::kWaitBegun);
  }
}

// The two read-modify-writes of end_wait and still_in meet on the word: when still_in comes
// first, its release makes the pixels it read precede, through end_wait's acquire, everything the
// program thread draws after the wait, so none of that was read; when end_wait comes first,
// still_in reads the new word. (Fences would say the same, but the thread checker cannot follow
// them.)
void ProgramWaits::end_wait() {
  word_.fetch_add(1, std::memory_order_seq_cst);
}

bool ProgramWaits::still_in(uint64_t word) {
  return word_.fetch_add(0, std::memory_order_acq_rel) == word;
}

ProgramWaits& program_waits() {
  static ProgramWaits waits;
  return waits;
}

}  // namespace platform::window
