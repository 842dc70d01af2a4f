// Three display buffers between the builder, the main-loop thread, which converts the screen image
// into them, and the window side, the window thread, which shows them (the roles thread_wakeups.h
// names). Each buffer is empty, being built, ready or on screen; the states are atomics, so the two
// threads hand buffers over without a lock:
// - the builder takes an empty buffer, or failing that the oldest ready one, and makes it ready
//   with a sequence number higher than any before;
// - the window side takes the newest ready buffer newer than the one it shows, puts it on screen
//   and gives the one it showed back as empty.
// A buffer on screen is never written, and a buffer being built is never read.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace platform::window {

enum class BufferState : uint8_t { kEmpty, kBeingBuilt, kReady, kOnScreen };

// One frame: 32-bit words 0xAARRGGBB, which in memory are the bytes B, G, R, A (GL_BGRA), rows
// top to bottom.
struct DisplayBuffer {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
};

class DisplayBufferRing {
 public:
  static constexpr int kBuffers = 3;

  // The builder (one thread).
  DisplayBuffer& begin_build();
  void finish_build();
  // Gives the buffer being built back as empty: the window never sees it.
  void abandon_build();

  // The window side (one thread). Null when nothing newer than the buffer on screen is ready.
  const DisplayBuffer* take_newest_ready();
  // True when take_newest_ready would return a buffer.
  bool has_newer_ready() const;

  BufferState state(int index) const { return states_[static_cast<size_t>(index)].load(); }

 private:
  int newest_ready_index() const;

  std::array<DisplayBuffer, kBuffers> buffers_{};
  std::array<std::atomic<BufferState>, kBuffers> states_{};
  std::array<std::atomic<uint64_t>, kBuffers> sequences_{};
  // The builder only.
  int building_ = -1;
  uint64_t next_sequence_ = 1;
  // The window side only.
  int on_screen_ = -1;
  uint64_t shown_sequence_ = 0;
};

}  // namespace platform::window
