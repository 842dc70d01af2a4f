// The real clock counts milliseconds from the start of the process and never goes back; the real
// sleep lasts at least its length.
#include "platform/window/system_clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Taken while this process starts up, like the clock's own start point, so the two agree to well
// within a second however long the tests before this one ran.
const std::chrono::steady_clock::time_point test_process_start = std::chrono::steady_clock::now();

int64_t ms_since_test_process_start() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               test_process_start)
      .count();
}

TEST(SystemClock, CountsFromTheProcessStartAndSleepsAtLeastItsLength) {
  const int64_t before = ms_since_test_process_start();
  const int64_t start = platform::window::system_clock_ms();
  const int64_t after = ms_since_test_process_start();
  EXPECT_GE(start, 0);
  EXPECT_GE(start, before - 1000) << "counted from the start of this test process";
  EXPECT_LE(start, after + 1000) << "counted from the start of this test process";
  platform::window::system_sleep_ms(0);  // only yields
  platform::window::system_sleep_ms(15);
  const int64_t slept = platform::window::system_clock_ms();
  EXPECT_GE(slept - start, 15);
  int64_t previous = slept;
  for (int i = 0; i < 1000; ++i) {
    const int64_t now = platform::window::system_clock_ms();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

}  // namespace

namespace {

// Aligned, the time base starts on a whole wall-clock second: right after the call the clock
// reads (nearly) 0 and the wall clock stands just past a second boundary.
TEST(SystemClock, AlignedTimeBaseStartsOnAWholeSecond) {
  platform::window::align_clock_to_next_second();
  const int64_t clock_ms = platform::window::system_clock_ms();
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  const int64_t past_second =
      std::chrono::duration_cast<std::chrono::milliseconds>(wall).count() % 1000;
  EXPECT_GE(clock_ms, 0);
  EXPECT_LT(clock_ms, 200);
  EXPECT_LT(past_second, 200) << "the wait ends on a second boundary";
}

}  // namespace
