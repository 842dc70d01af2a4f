// The buffer hand-off. Compare-and-swap settles the one race there is: the builder reclaiming an
// old ready buffer at the moment the window thread takes it.
#include "platform/window/display_buffer_ring.h"

#include <cassert>

namespace platform::window {

DisplayBuffer& DisplayBufferRing::begin_build() {
  assert(building_ < 0 && "finish_build before the next begin_build");
  for (;;) {
    for (int i = 0; i < kBuffers; ++i) {
      BufferState expected = BufferState::kEmpty;
      if (states_[static_cast<size_t>(i)].compare_exchange_strong(expected,
                                                                  BufferState::kBeingBuilt)) {
        building_ = i;
        return buffers_[static_cast<size_t>(i)];
      }
    }
    // No empty buffer: one is on screen and the others are ready. Rebuild the oldest ready one.
    int oldest = -1;
    uint64_t oldest_sequence = 0;
    for (int i = 0; i < kBuffers; ++i) {
      if (states_[static_cast<size_t>(i)].load() != BufferState::kReady) continue;
      const uint64_t sequence = sequences_[static_cast<size_t>(i)].load();
      if (oldest < 0 || sequence < oldest_sequence) {
        oldest = i;
        oldest_sequence = sequence;
      }
    }
    if (oldest < 0) continue;  // the window thread just moved one; look again
    BufferState expected = BufferState::kReady;
    if (states_[static_cast<size_t>(oldest)].compare_exchange_strong(expected,
                                                                     BufferState::kBeingBuilt)) {
      building_ = oldest;
      return buffers_[static_cast<size_t>(oldest)];
    }
  }
}

void DisplayBufferRing::finish_build() {
  assert(building_ >= 0);
  const auto index = static_cast<size_t>(building_);
  sequences_[index].store(next_sequence_++);
  states_[index].store(BufferState::kReady, std::memory_order_release);
  building_ = -1;
}

void DisplayBufferRing::abandon_build() {
  assert(building_ >= 0);
  states_[static_cast<size_t>(building_)].store(BufferState::kEmpty, std::memory_order_release);
  building_ = -1;
}

int DisplayBufferRing::newest_ready_index() const {
  int newest = -1;
  uint64_t newest_sequence = shown_sequence_;
  for (int i = 0; i < kBuffers; ++i) {
    if (states_[static_cast<size_t>(i)].load(std::memory_order_acquire) != BufferState::kReady) {
      continue;
    }
    const uint64_t sequence = sequences_[static_cast<size_t>(i)].load();
    if (sequence > newest_sequence) {
      newest = i;
      newest_sequence = sequence;
    }
  }
  return newest;
}

bool DisplayBufferRing::has_newer_ready() const {
  return newest_ready_index() >= 0;
}

const DisplayBuffer* DisplayBufferRing::take_newest_ready() {
  for (;;) {
    const int newest = newest_ready_index();
    if (newest < 0) return nullptr;
    const auto index = static_cast<size_t>(newest);
    BufferState expected = BufferState::kReady;
    if (!states_[index].compare_exchange_strong(expected, BufferState::kOnScreen,
                                                std::memory_order_acq_rel)) {
      continue;  // the builder reclaimed it meanwhile
    }
    // Read after the swap: a reclaim between the search and the swap only makes it newer.
    shown_sequence_ = sequences_[index].load();
    if (on_screen_ >= 0) {
      states_[static_cast<size_t>(on_screen_)].store(BufferState::kEmpty,
                                                     std::memory_order_release);
    }
    on_screen_ = newest;
    return &buffers_[index];
  }
}

}  // namespace platform::window
