// The window always gets the newest finished frame, never an older one than it shows, and the
// builder never writes into the frame on screen, also when both threads run flat out.
#include "platform/window/display_buffer_ring.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using platform::window::BufferState;
using platform::window::DisplayBuffer;
using platform::window::DisplayBufferRing;

void build(DisplayBufferRing& ring, int32_t tag) {
  DisplayBuffer& buffer = ring.begin_build();
  buffer.width = tag;
  ring.finish_build();
}

TEST(DisplayBufferRing, ShowsTheNewestReadyFrameAndFreesTheOldOne) {
  DisplayBufferRing ring;
  EXPECT_EQ(ring.take_newest_ready(), nullptr);
  build(ring, 1);
  build(ring, 2);
  EXPECT_TRUE(ring.has_newer_ready());
  const DisplayBuffer* shown = ring.take_newest_ready();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width, 2);
  // Frame 1 is older than the one shown: never shown after it.
  EXPECT_FALSE(ring.has_newer_ready());
  EXPECT_EQ(ring.take_newest_ready(), nullptr);
  build(ring, 3);
  shown = ring.take_newest_ready();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width, 3);
  int on_screen = 0;
  for (int i = 0; i < DisplayBufferRing::kBuffers; ++i) {
    on_screen += ring.state(i) == BufferState::kOnScreen ? 1 : 0;
  }
  EXPECT_EQ(on_screen, 1);
}

TEST(DisplayBufferRing, WithNoEmptyBufferTheOldestReadyOneIsRebuilt) {
  DisplayBufferRing ring;
  build(ring, 1);
  ASSERT_NE(ring.take_newest_ready(), nullptr);  // 1 on screen
  build(ring, 2);
  build(ring, 3);
  build(ring, 4);  // reuses 2's buffer, not the one on screen
  const DisplayBuffer* shown = ring.take_newest_ready();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width, 4);
  EXPECT_FALSE(ring.has_newer_ready());
}

TEST(DisplayBufferRing, BuilderAndWindowThreadsRunningTogether) {
  DisplayBufferRing ring;
  constexpr int32_t kFrames = 200000;
  std::atomic<bool> done{false};
  std::thread builder([&] {
    for (int32_t frame = 1; frame <= kFrames; ++frame) {
      DisplayBuffer& buffer = ring.begin_build();
      // Both fields written; a torn frame would show them different.
      buffer.width = frame;
      buffer.height = frame;
      ring.finish_build();
    }
    done = true;
  });
  int32_t last_shown = 0;
  for (;;) {
    const bool finished = done.load();
    if (const DisplayBuffer* shown = ring.take_newest_ready()) {
      ASSERT_EQ(shown->width, shown->height);
      ASSERT_GT(shown->width, last_shown);
      last_shown = shown->width;
    } else if (finished) {
      break;
    }
  }
  builder.join();
  EXPECT_EQ(last_shown, kFrames);
}

}  // namespace
