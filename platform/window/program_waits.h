// The program thread's waits, as the main-loop thread sees them. A key's edit in the line editor
// is several drawing steps (the input cursor off, the cell, the cursor on), and the program draws
// nothing while it waits, so a screen converted during a wait shows every edit whole. The
// main-loop thread therefore converts at the program thread's waits, and on a fixed cadence only
// while the program keeps drawing without one.
//
// The wait word is odd while the program thread waits and grows by one at each start and end of
// a wait: a sequence lock whose writer is the program thread, where leaving a wait starts a write.
// The main-loop thread reads the word, converts, and reads it again; the same odd word both times
// means the program thread drew nothing meanwhile.
//
// Announcing a wait costs the program thread two atomic increments and a load; it makes a system
// call only when the main-loop thread holds a changed screen back until the next wait.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::window {

class ProgramWaits {
 public:
  // Program thread: around every wait (a sleep, a key wait, a report, the park for good).
  void begin_wait();
  void end_wait();

  // Main-loop thread.
  static bool is_waiting(uint64_t word) { return (word & 1u) != 0; }
  uint64_t word() const { return word_.load(std::memory_order_seq_cst); }
  // True when the program thread has stayed in the wait of `word` (read before the screen) up to
  // now; call after reading the screen.
  bool still_in(uint64_t word);
  // The next begin_wait wakes the main-loop thread (Change::kWaitBegun), once. Read the word again
  // after this: a wait that began before it wakes nobody.
  void wake_at_next_wait() { wake_wanted_.store(true, std::memory_order_seq_cst); }
  void no_wake_at_waits() { wake_wanted_.store(false, std::memory_order_relaxed); }

 private:
  std::atomic<uint64_t> word_{0};
  std::atomic<bool> wake_wanted_{false};
};

// The one program thread's waits.
ProgramWaits& program_waits();

// Marks the program thread waiting for its lifetime.
class ScopedProgramWait {
 public:
  ScopedProgramWait() { program_waits().begin_wait(); }
  ~ScopedProgramWait() { program_waits().end_wait(); }
  ScopedProgramWait(const ScopedProgramWait&) = delete;
  ScopedProgramWait& operator=(const ScopedProgramWait&) = delete;
};

}  // namespace platform::window
