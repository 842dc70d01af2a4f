// The array rule and the statement frame: indices rounded half to even, error 9 for an index
// outside 0 to 1000, a skipped store that never evaluates its value, one report per statement,
// and decisions that take their true branch when their condition raised an error.
#include "winding/program_array.h"

#include <gtest/gtest.h>

#include "support/test_host.h"
#include "winding/statement.h"

namespace winding {
namespace {

// Element k is filled with 100 + k, so any value read back tells which element it came from.
// Element 0 reads 100, which marks the fallback of a bad index.
class ProgramArrayTest : public ::testing::Test {
 protected:
  ProgramArrayTest() {
    for (int32_t index = 0; index < kArrayCount; ++index) {
      STORE(values_, index, 100 + index);
    }
  }
  // The layer fixture holds the pending error and the host that collects the reports raised by
  // STATEMENT and IF.
  testing_support::LayerFixture layer_;
  ProgramArray values_;
};

struct IndexCase {
  Extended index;
  float read;
  bool error;
  const char* why;
};

TEST_F(ProgramArrayTest, ReadRoundsTheIndexAndFallsBackToElementZero) {
  // -0.5 ties to even at zero, so it is a valid index and raises no error, while -0.6 rounds to
  // -1. An infinite index converts to 0 without error 9, the same out-of-range zero that
  // round_to_int64 returns.
  const IndexCase cases[] = {
      {2.5L, 102, false, "2.5 addresses element 2"},
      {3.5L, 104, false, "3.5 addresses element 4"},
      {-0.5L, 100, false, "-0.5 addresses element 0 without an error"},
      {-0.6L, 100, true, "-0.6 rounds to -1: error 9, element 0"},
      {1000.4L, 1100, false, "the last element"},
      {1000.5L, 1100, false, "1000.5 rounds to even, 1000"},
      {1001.0L, 100, true, "one past the end"},
      {std::numeric_limits<Extended>::infinity(), 100, false, "infinity converts to 0"},
  };
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.why);
    // The error is cleared before each case, because reads alone raise no report that would
    // consume it.
    platform::layer_state.pending_error.store(0);
    EXPECT_EQ(values_(c.index).value(), c.read);
    EXPECT_EQ(platform::layer_state.pending_error.load(),
              c.error ? platform::kSubscriptOutOfRange : 0);
  }
}

TEST_F(ProgramArrayTest, FailedStoreIsSkippedWholeAndReportedWithItsLine) {
  bool value_evaluated = false;
  // The value is a comma expression that sets the flag. The flag stays false, which shows the
  // value is never evaluated once the index 1001 fails.
  STATEMENT(105, STORE(values_, 1001, (value_evaluated = true, 5.2f)));
  EXPECT_FALSE(value_evaluated);
  // A failed store does not fall back to element 0 as a failed read does, so element 0 still holds
  // 100.
  EXPECT_EQ(values_.at(0), 100.0f);
  ASSERT_EQ(layer_.host.reports.size(), 1u);
  EXPECT_EQ(layer_.host.reports[0].error_number, platform::kSubscriptOutOfRange);
  EXPECT_EQ(layer_.host.reports[0].line_number, 105);
  EXPECT_EQ(layer_.host.reports[0].caption, "Unhandled Error #9");
  EXPECT_EQ(layer_.host.reports[0].text, "Line:105\nSubscript out of range\nContinue?");

  // The next statement runs normally after Yes.
  STATEMENT(106, STORE(values_, 7, 5.2f));
  EXPECT_EQ(values_.at(7), 5.2f);
  EXPECT_EQ(layer_.host.reports.size(), 1u);
}

TEST_F(ProgramArrayTest, StoreAfterAnEarlierErrorOfTheStatementIsSkipped) {
  // The error posted earlier in this statement makes the store skip even though index 3 is valid,
  // so element 3 keeps 103.
  STATEMENT(90, {
    platform::post_runtime_error(platform::kIllegalFunctionCall);
    STORE(values_, 3, 1);
  });
  EXPECT_EQ(values_.at(3), 103.0f);
  ASSERT_EQ(layer_.host.reports.size(), 1u);
  EXPECT_EQ(layer_.host.reports[0].error_number, platform::kIllegalFunctionCall);
}

TEST_F(ProgramArrayTest, TwoBadAccessesInOneStatementGiveOneReport) {
  Single sum;
  // Both bad indices read element 0, giving 100 + 100 + 101 = 301. The errors are gathered into a
  // single report when the statement ends.
  STATEMENT(77, sum = values_(-1) + values_(2000) + values_(1));
  EXPECT_EQ(sum.value(), 100.0f + 100.0f + 101.0f) << "the statement's arithmetic goes on";
  ASSERT_EQ(layer_.host.reports.size(), 1u);
  EXPECT_EQ(layer_.host.reports[0].line_number, 77);
}

TEST_F(ProgramArrayTest, DecisionWithABadIndexTakesItsTrueBranch) {
  bool true_branch = false;
  // Element 0 holds 100, so the condition is false. The branch is taken only because the condition
  // raised an error.
  IF(285, values_(-3) == 1) {
    true_branch = true;
  }
  EXPECT_TRUE(true_branch);
  ASSERT_EQ(layer_.host.reports.size(), 1u);
  EXPECT_EQ(layer_.host.reports[0].line_number, 285);
}

TEST_F(ProgramArrayTest, FalseDecisionPassesNoBoundary) {
  bool true_branch = false;
  bool false_branch = false;
  IF(286, values_(5) > values_(6)) {
    true_branch = true;
  }
  else {
    false_branch = true;
  }
  EXPECT_FALSE(true_branch);
  EXPECT_TRUE(false_branch);
  EXPECT_TRUE(layer_.host.reports.empty());
  // current_line still reads the decision's line, 286, after its false branch.
  EXPECT_EQ(platform::layer_state.program_thread.current_line, 286);
}

TEST_F(ProgramArrayTest, NoInTheReportEndsTheProgramThread) {
  // The answer false is the No of the report. The host then parks the program thread, which the
  // test host turns into ProgramThreadParked.
  layer_.host.answers.push_back(false);
  EXPECT_THROW(STATEMENT(91, STORE(values_, -1, 0)), testing_support::ProgramThreadParked);
  EXPECT_TRUE(platform::close_requested());
}

}  // namespace
}  // namespace winding
