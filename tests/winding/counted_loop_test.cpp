// Counted loops: passes fixed on entry, the 32-bit variable after the loop, the head's boundary
// before each pass, and the bounds that no 32-bit counter can pass, which run no pass.
#include "winding/counted_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/test_host.h"
#include "winding/statement.h"

namespace winding {
namespace {

// The fixture's host records the reports read in the boundary test.
class CountedLoopTest : public ::testing::Test {
 protected:
  testing_support::LayerFixture layer_;
};

struct LoopCase {
  double start;
  Extended bound;
  int passes;
  // The loop variable after the loop ends: one step above the last pass, or the start when no pass
  // runs.
  float variable_after;
  const char* why;
};

// Counting from 2 to 5 runs passes at 2, 3, 4 and 5, which is four passes, and leaves 6.
TEST_F(CountedLoopTest, PassesAndFinalValue) {
  const LoopCase cases[] = {
      {1, 3.7L, 3, 4.0f, "a fractional bound runs floor(bound) passes"},
      {1, 0.9L, 0, 1.0f, "a bound below the start runs none"},
      {2, 1.0L, 0, 2.0f, "from 2 to 1 runs none"},
      {2, 5.0L, 4, 6.0f, "from 2 runs floor(bound) - 1 passes"},
      {1, -std::numeric_limits<Extended>::infinity(), 0, 1.0f, "minus infinity"},
      {1, std::numeric_limits<Extended>::quiet_NaN(), 0, 1.0f, "NaN would never end"},
      {1, std::numeric_limits<Extended>::infinity(), 0, 1.0f, "infinity would never end"},
      {1, 16777217.0L, 0, 1.0f, "a 32-bit counter stops at 16777216"},
      {1, 3.0L + 0x1p-60L, 3, 4.0f, "the bound is held as a 64-bit float"},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.why);
    Single variable;
    int passes = 0;
    // The first argument is the statement's line, which a report at the loop head carries (42 in
    // the boundary test).
    FOR(10, variable, c.start, c.bound) {
      ++passes;
    }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(variable.value(), c.variable_after);
  }
}

// The bound is read once, so changing limit in the body neither adds passes nor ends the loop
// early.
TEST_F(CountedLoopTest, BoundIsFixedOnEntry) {
  Single limit;
  limit = 3;
  Single variable;
  int passes = 0;
  FOR(10, variable, 1, limit) {
    ++passes;
    limit = 100;
  }
  EXPECT_EQ(passes, 3);
  limit = 5;
  passes = 0;
  FOR(11, variable, 1, limit) {
    ++passes;
    limit = 0;
  }
  EXPECT_EQ(passes, 5);
}

// With 2 added in the body and 1 added by the loop, the passes see 1, 4, 7 and 10; the next value,
// 13, passes the bound.
TEST_F(CountedLoopTest, BodySeesTheVariableAndItsChangesCount) {
  Single variable;
  std::vector<float> seen;
  FOR(10, variable, 1, 10) {
    seen.push_back(variable.value());
    variable = variable + 2;  // the next pass continues from here
  }
  EXPECT_EQ(seen, (std::vector<float>{1, 4, 7, 10}));
}

TEST_F(CountedLoopTest, HeadBoundaryBeforeEachPassNotAtTheEnd) {
  Single variable;
  int passes = 0;
  platform::post_runtime_error(platform::kIllegalFunctionCall);
  FOR(42, variable, 1, 2) {
    ++passes;
    if (passes == 2) platform::post_runtime_error(platform::kOverflow);  // pending at the end
  }
  EXPECT_EQ(passes, 2);
  ASSERT_EQ(layer_.host.reports.size(), 1u);
  EXPECT_EQ(layer_.host.reports[0].line_number, 42);
  EXPECT_EQ(layer_.host.reports[0].error_number, platform::kIllegalFunctionCall);
  EXPECT_EQ(platform::layer_state.pending_error.load(), platform::kOverflow)
      << "no boundary after the end";
  EXPECT_EQ(platform::layer_state.program_thread.current_line, 42);
}

}  // namespace
}  // namespace winding
