// Whole headless runs of the program with long step waits: sleeping through the timed waits at
// once leaves the events, the screen and the virtual clock as stepping through every 9 ms slice
// does, and a pause doubled 21 times ("-" at 21 steps) costs no more than a short one.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/core/host.h"
#include "platform/core/screen.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/image_dump.h"
#include "winding/program_state.h"
#include "winding/winding_main.h"

namespace {

struct Outcome {
  std::string events;  // every event line, the last one included
  std::string screen;  // the index picture at the end
  int64_t clock_ms = 0;
};

Outcome run_program(const headless::Script& script, bool sleep_through_waits) {
  std::ostringstream events;
  headless::HeadlessHost host(script, events);
  host.set_sleep_through_waits(sleep_through_waits);
  const headless::RunEnd end = headless::run_headless(
      [] {
        winding::reset_program_state();
        winding::winding_main();
      },
      host);
  return {events.str() + headless::event_line(end), headless::index_image(platform::screen()),
          host.now_ms()};
}

std::string minus_keys(int count) {
  return std::string(static_cast<size_t>(count), '-');
}

TEST(LongWaits, SleepingThroughWaitsChangesNoEventScreenOrClock) {
  struct Case {
    const char* name;
    headless::Script script;
  } const cases[] = {
      {"one second per step", {"24\r4\r5\r", {"x", "y"}, {}}},
      // More keys than the queue holds: some wait to be typed during the first waits.
      {"doubled and halved, keys typed ahead while the queue is full",
       {"24\r4\r5\r" + minus_keys(12) + "+-+-+--+-", {"x", "y"}, {}}},
      {"stops idle at the finished diagram", {"24\r4\r5\r" + minus_keys(6), {}, {}}},
      {"a report after the animation", {"12\r2\r5\r" + minus_keys(14), {"x", "y"}, {}}},
      {"No to the report", {"12\r2\r5\r" + minus_keys(3), {}, {false}}},
      {"halved to below a millisecond", {"20\r2\r3\r" + std::string(12, '+'), {"x"}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome sliced = run_program(c.script, false);
    const Outcome at_once = run_program(c.script, true);
    EXPECT_EQ(at_once.events, sliced.events);
    EXPECT_TRUE(at_once.screen == sliced.screen) << "the screens differ";
    EXPECT_EQ(at_once.clock_ms, sliced.clock_ms);
  }
}

// Z = 96 animates 282 steps; from the 21st on, each waits 2^21 s (over 24 days of 9 ms slices).
// Stepping through the slices would take far past the test's deadline; sleeping through them, the
// run ends as promptly as one with short waits.
TEST(LongWaits, APauseDoubledTwentyOneTimesEndsTheRunPromptly) {
  const Outcome outcome = run_program({"96\r4\r23\r" + minus_keys(21), {"x", "y"}, {}}, true);
  EXPECT_EQ(outcome.events, "exit 0");
  constexpr int64_t kLongestStepMs = int64_t{1000} << 21;
  EXPECT_GT(outcome.clock_ms, 262 * kLongestStepMs) << "every wait lasted its length";
}

}  // namespace
