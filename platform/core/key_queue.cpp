// The key queue's single-writer, single-reader ring: each side moves only its own position, and a
// slot is written before the release store that hands it to the reader.
#include "platform/core/key_queue.h"

namespace platform {

bool KeyQueue::push(KeyPair pair) {
  const uint32_t write = write_position_.load(std::memory_order_relaxed);
  const uint32_t next = (write + 1) % kSlots;
  if (next == read_position_.load(std::memory_order_acquire)) return false;
  slots_[write] = pair;
  write_position_.store(next, std::memory_order_release);
  return true;
}

std::optional<KeyPair> KeyQueue::pop() {
  const uint32_t read = read_position_.load(std::memory_order_relaxed);
  if (read == write_position_.load(std::memory_order_acquire)) return std::nullopt;
  const KeyPair pair = slots_[read];
  read_position_.store((read + 1) % kSlots, std::memory_order_release);
  return pair;
}

bool KeyQueue::empty() const {
  return read_position_.load(std::memory_order_acquire) ==
         write_position_.load(std::memory_order_acquire);
}

bool KeyQueue::full() const {
  return (write_position_.load(std::memory_order_acquire) + 1) % kSlots ==
         read_position_.load(std::memory_order_acquire);
}

void KeyQueue::reset() {
  read_position_.store(0);
  write_position_.store(0);
}

KeyQueue& key_queue() {
  static KeyQueue queue;
  return queue;
}

}  // namespace platform
