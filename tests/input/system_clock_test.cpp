// The real clock counts milliseconds from the start of the process and never goes back; the real
// sleep lasts at least its length.
#include "platform/input/system_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemClock, CountsFromTheProcessStartAndSleepsAtLeastItsLength) {
  const int64_t start = platform::system_clock_ms();
  EXPECT_GE(start, 0);
  EXPECT_LT(start, 60'000) << "counted from the start of this test process";
  platform::system_sleep_ms(0);  // only yields
  platform::system_sleep_ms(15);
  const int64_t after = platform::system_clock_ms();
  EXPECT_GE(after - start, 15);
  int64_t previous = after;
  for (int i = 0; i < 1000; ++i) {
    const int64_t now = platform::system_clock_ms();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

}  // namespace
