// The timed wait sleeps in 9 ms slices, serves pauses and stops between them, and ends with one
// sleep below 10 ms; lengths outside 0 to 2147483.647 s raise error 5 and do not wait.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "platform/core/runtime_errors.h"
#include "platform/core/verbs.h"
#include "platform/input/input_services.h"
#include "support/test_host.h"

namespace {

using testing_support::ProgramThreadParked;

class TimedWait : public ::testing::Test {
 protected:
  testing_support::LayerFixture layer;
  const std::vector<int64_t>& sleeps() const { return layer.host.sleeps; }
};

std::vector<int64_t> slices_then(size_t slices, int64_t last) {
  std::vector<int64_t> sleeps(slices, 9);
  sleeps.push_back(last);
  return sleeps;
}

TEST_F(TimedWait, SleepsInSlicesAndEndsBelowTen) {
  struct Case {
    const char* name;
    double seconds;
    std::vector<int64_t> sleeps;
  } const cases[] = {
      {"zero returns at once", 0.0, {}},         {"5 ms is one sleep", 0.005, {5}},
      {"9.4 ms is one sleep of 9", 0.0094, {9}}, {"10 ms is a slice and 1", 0.010, {9, 1}},
      {"a part of a ms sleeps 1", 0.0001, {1}},  {"one second", 1.0, slices_then(111, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layer.host.sleeps.clear();
    platform::delay_seconds(c.seconds);
    EXPECT_EQ(sleeps(), c.sleeps);
    EXPECT_EQ(platform::layer_state.pending_error, 0);
  }
}

// The longest wait lasts almost 25 days of 9 ms slices; a stop after its first slice shows that it
// was admitted.
TEST_F(TimedWait, LongestWaitIsAdmitted) {
  platform::request_stop();
  EXPECT_THROW(platform::delay_seconds(2147483.647), ProgramThreadParked);
  EXPECT_EQ(platform::layer_state.pending_error, 0);
  EXPECT_EQ(sleeps(), std::vector<int64_t>{9});
}

TEST_F(TimedWait, OutOfRangeRaisesErrorFiveAndDoesNotWait) {
  for (const double seconds :
       {-0.001, 4194304.0, 2147483.648, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(seconds);
    platform::layer_state.pending_error = 0;
    platform::delay_seconds(seconds);
    EXPECT_EQ(platform::layer_state.pending_error, platform::kIllegalFunctionCall);
    EXPECT_TRUE(sleeps().empty());
  }
}

TEST_F(TimedWait, DoesNothingWhileAnErrorIsPending) {
  platform::post_runtime_error(platform::kSubscriptOutOfRange);
  platform::delay_seconds(1.0);
  EXPECT_TRUE(sleeps().empty());
}

// A pause taken between two slices holds the wait, and the time paused counts towards it.
TEST_F(TimedWait, PauseBetweenSlicesCountsTowardsTheWait) {
  struct PausingHost : testing_support::TestHost {
    void sleep_ms(int64_t milliseconds) override {
      TestHost::sleep_ms(milliseconds);
      if (sleeps.size() == 3) platform::request_pause();
      if (sleeps.size() == 8) platform::press_key({'k', 0});  // five pause sleeps of 10 ms
    }
  } host;
  platform::install_host(&host);
  platform::delay_seconds(0.1);
  EXPECT_EQ(host.sleeps, (std::vector<int64_t>{9, 9, 9, 10, 10, 10, 10, 10, 9, 9, 5}));
  EXPECT_EQ(host.clock_ms, 100);
  platform::install_host(&layer.host);
}

TEST_F(TimedWait, StopRequestEndsTheProgramThreadAfterTheSlice) {
  platform::request_stop();
  EXPECT_THROW(platform::delay_seconds(1.0), ProgramThreadParked);
  EXPECT_EQ(sleeps(), std::vector<int64_t>{9});
}

// A clock and a count of sleeps, so that the longest wait slice by slice stays cheap; quiet: a host
// on which nothing arrives while the program sleeps.
struct ClockHost : testing_support::TestHost {
  explicit ClockHost(bool nothing_arrives) : quiet(nothing_arrives) {}
  void sleep_ms(int64_t milliseconds) override {
    clock_ms += milliseconds;
    ++sleep_count;
  }
  bool nothing_arrives_while_sleeping() override { return quiet; }
  bool quiet;
  int64_t sleep_count = 0;
};

// On a quiet host the wait sleeps through all but its last slices at once and ends on the same
// millisecond as slice by slice; the longest waits, too long to run slice by slice here, last
// their whole milliseconds.
TEST_F(TimedWait, QuietHostSleepsThroughTheSlicesToTheSameEnd) {
  for (const double seconds : {0.0, 0.0004, 0.0095, 0.010, 0.0189, 0.019, 0.0271, 0.02899, 1.0,
                               12.3456789, 999.9999, 100000.0005}) {
    SCOPED_TRACE(seconds);
    ClockHost sliced(false);
    ClockHost quiet(true);
    for (ClockHost* host : {&sliced, &quiet}) {
      platform::install_host(host);
      platform::delay_seconds(seconds);
    }
    platform::install_host(&layer.host);
    EXPECT_EQ(quiet.clock_ms, sliced.clock_ms);
    EXPECT_LE(quiet.sleep_count, 4) << "one sleep, the last two slices and the final sleep";
  }
  for (const int64_t milliseconds : {int64_t{2097152000}, int64_t{2147483647}}) {
    ClockHost quiet(true);
    platform::install_host(&quiet);
    platform::delay_seconds(static_cast<double>(milliseconds) / 1000.0);
    platform::install_host(&layer.host);
    EXPECT_EQ(quiet.clock_ms, milliseconds);
  }
}

// A stop requested before the wait is still served after its first slice on a quiet host.
TEST_F(TimedWait, QuietHostServesAStopRequestedBefore) {
  ClockHost quiet(true);
  platform::install_host(&quiet);
  platform::request_stop();
  EXPECT_THROW(platform::delay_seconds(1.0), ProgramThreadParked);
  EXPECT_EQ(quiet.clock_ms, 9);
  platform::install_host(&layer.host);
}

}  // namespace
