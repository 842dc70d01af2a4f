// The key queue: a ring of 16 slots holding key pairs, of which 15 can be filled. One thread at a
// time writes (and moves the write position): the window thread, or in a headless run the runner's
// thread, which types the pending keys before the program thread starts, and the program thread
// itself after that (the thread's start orders the two); the program thread alone reads (and moves
// the read position). A pair is complete in its slot before the release store of the write
// position makes it visible, so no lock is needed.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace platform {

struct KeyPair {
  uint8_t character = 0;  // 0 for a key without a character
  uint8_t scan_code = 0;
};

class KeyQueue {
 public:
  static constexpr uint32_t kSlots = 16;

  // Appends a pair; returns false (and drops it) when 15 pairs are already queued.
  bool push(KeyPair pair);
  // Takes the oldest pair, if any.
  std::optional<KeyPair> pop();
  bool empty() const;
  bool full() const;
  // Empties the queue (test set-up only: not safe while a writer runs).
  void reset();

 private:
  std::array<KeyPair, kSlots> slots_{};
  std::atomic<uint32_t> read_position_{0};
  std::atomic<uint32_t> write_position_{0};
};

// The one key queue of the process.
KeyQueue& key_queue();

}  // namespace platform
