// The key queue holds at most 15 pairs and hands them out in order; it stays consistent with one
// writer thread and one reader thread and no lock.
#include "platform/core/key_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(KeyQueue, FifteenFitTheSixteenthIsDropped) {
  platform::KeyQueue queue;
  for (uint8_t i = 1; i <= 15; ++i) EXPECT_TRUE(queue.push({i, 0}));
  EXPECT_TRUE(queue.full());
  EXPECT_FALSE(queue.push({16, 0}));
  for (uint8_t i = 1; i <= 15; ++i) EXPECT_EQ(queue.pop()->character, i);
  EXPECT_FALSE(queue.pop().has_value());
  EXPECT_TRUE(queue.empty());
}

TEST(KeyQueue, WrapsAroundTheRing) {
  platform::KeyQueue queue;
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(queue.push({static_cast<uint8_t>(round), 7}));
    const auto pair = queue.pop();
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->character, round);
    EXPECT_EQ(pair->scan_code, 7);
  }
}

TEST(KeyQueue, OneWriterOneReaderLoseNothingTheyAccept) {
  platform::KeyQueue queue;
  constexpr int kKeys = 20000;
  std::thread writer([&] {
    for (int i = 0; i < kKeys; ++i) {
      while (!queue.push({static_cast<uint8_t>(i & 0xFF), static_cast<uint8_t>((i >> 8) & 0xFF)})) {
        std::this_thread::yield();
      }
    }
  });
  for (int i = 0; i < kKeys;) {
    if (auto pair = queue.pop()) {
      ASSERT_EQ(pair->character, i & 0xFF);
      ASSERT_EQ(pair->scan_code, (i >> 8) & 0xFF);
      ++i;
    } else {
      std::this_thread::yield();
    }
  }
  writer.join();
}

}  // namespace
