// The real clock counts milliseconds from the start of the process and never goes back; the real
// sleep lasts at least its length; aligned, it counts from the first whole wall-clock second after
// the call. Every check compares readings taken around the call, never a guessed duration, so a
// thread held off the processor for any time leaves them true.
#include "platform/window/system_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

// Taken before every static initialiser of default priority in this program, the clock's own
// start point among them (101 is the first priority a program may use), so at or before that
// start point. A reading inside a test, after main has begun, is after it.
__attribute__((init_priority(101))) const Steady::time_point before_clock_start = Steady::now();

int64_t ms_between(Steady::time_point from, Steady::time_point to) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// The clock's reading lies between the milliseconds since a point before its start and those
// since a point after it, each rounded down like the clock's own.
TEST(SystemClock, CountsFromTheProcessStartAndSleepsAtLeastItsLength) {
  const Steady::time_point in_test = Steady::now();
  // A clock that started at its first reading would read less than this gap.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const Steady::time_point before = Steady::now();
  const int64_t start = platform::window::system_clock_ms();
  const Steady::time_point after = Steady::now();
  EXPECT_GE(start, ms_between(in_test, before)) << "started before the test, at start-up";
  EXPECT_LE(start, ms_between(before_clock_start, after)) << "started no earlier than the process";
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

int64_t wall_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Aligned, the time base starts on the first whole wall-clock second after the call began, and
// not before it. The wall-clock time of the start point is at most the wall clock read after the
// clock less the clock's reading; one millisecond is allowed for the two readings' rounding down.
// How long after that second the start point lies depends on how soon the thread runs again, so no
// bound is set on it.
TEST(SystemClock, AlignedTimeBaseStartsOnTheNextWholeSecond) {
  const int64_t called_ms = wall_ms();
  platform::window::align_clock_to_next_second();
  const int64_t clock_ms = platform::window::system_clock_ms();
  const int64_t wall_after_ms = wall_ms();
  const int64_t next_second_ms = (called_ms + 999) / 1000 * 1000;
  EXPECT_GE(clock_ms, 0) << "the start point lies before the clock's first reading";
  EXPECT_GE(wall_after_ms - clock_ms, next_second_ms - 1)
      << "started before the first second boundary after the call (at " << called_ms << " ms)";
}

}  // namespace
