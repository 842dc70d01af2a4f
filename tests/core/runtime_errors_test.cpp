// The first error of a statement is reported once at its boundary, with the caption and text the
// user sees; Yes goes on, No requests the close and parks the program thread.
#include "platform/core/runtime_errors.h"

#include <gtest/gtest.h>

#include "platform/core/verbs.h"
#include "support/test_host.h"

namespace {

using testing_support::LayerFixture;
using testing_support::ProgramThreadParked;

// The fixture's host records each report it is shown and answers from the queued answers.
class RuntimeErrors : public ::testing::Test, public LayerFixture {};

// The second error does not replace the first: the caption still carries #9. The text shows the
// statement number passed to process_events, 105 as "Line:105", and then "Continue?".
TEST_F(RuntimeErrors, OnlyTheFirstErrorOfAStatementIsReported) {
  platform::post_runtime_error(platform::kSubscriptOutOfRange);
  platform::post_runtime_error(platform::kIllegalFunctionCall);
  EXPECT_TRUE(platform::error_pending());
  ASSERT_TRUE(platform::layer_state.event_pending.load());
  platform::process_events(105);
  ASSERT_EQ(host.reports.size(), 1u);
  EXPECT_EQ(host.reports[0].caption, "Unhandled Error #9");
  EXPECT_EQ(host.reports[0].text, "Line:105\nSubscript out of range\nContinue?");
  EXPECT_FALSE(platform::error_pending());
  // Serving the error also clears event_pending, so the next boundary has nothing left to do.
  EXPECT_FALSE(platform::layer_state.event_pending.load());
}

TEST_F(RuntimeErrors, DescriptionsOfTheErrorsTheProgramRaises) {
  EXPECT_EQ(platform::error_description(5), "Illegal function call");
  EXPECT_EQ(platform::error_description(6), "Overflow");
  EXPECT_EQ(platform::error_description(9), "Subscript out of range");
}

TEST_F(RuntimeErrors, NoRequestsTheCloseAndParks) {
  // A queued false is the No answer to the report's question.
  host.answers.push_back(false);
  platform::post_runtime_error(platform::kOverflow);
  // Parking leaves process_events by throwing ProgramThreadParked.
  EXPECT_THROW(platform::process_events(333), ProgramThreadParked);
  EXPECT_TRUE(platform::close_requested());
  EXPECT_NE(platform::exit_acknowledged() & platform::kProgramThreadParked, 0u);
}

// A stop outranks the pending error: the boundary parks before any report is shown.
TEST_F(RuntimeErrors, StopRequestParksAtTheBoundaryBeforeAnyReport) {
  platform::post_runtime_error(platform::kOverflow);
  platform::request_stop();
  EXPECT_THROW(platform::process_events(10), ProgramThreadParked);
  EXPECT_TRUE(host.reports.empty());
}

// A pause is held by sleeping in 10 ms slices until a key arrives.
TEST_F(RuntimeErrors, PauseHoldsTheBoundaryInTenMillisecondSlices) {
  platform::request_pause();
  // A key pressed during the third slice ends the pause.
  struct ReleasingHost : testing_support::TestHost {
    void sleep_ms(int64_t ms) override {
      TestHost::sleep_ms(ms);
      // sleeps already holds the current slice once the base class has recorded it, so the key
      // comes during the third slice and exactly three sleeps are made.
      if (sleeps.size() == 3) platform::press_key({'k', 0});
    }
  } releasing;
  platform::install_host(&releasing);
  platform::process_events(7);
  EXPECT_EQ(releasing.sleeps, (std::vector<int64_t>{10, 10, 10}));
}

// Division by zero has a caption without a number, while the two out-of-memory copies are
// captioned #16 and #17 with the same text.
TEST_F(RuntimeErrors, BoxesOfTheCriticalErrors) {
  struct Case {
    int32_t error_number;
    const char* caption;
    const char* text;
  } const cases[] = {
      {platform::kDivisionByZero, "Critical Error", "Division by zero"},
      {platform::kCriticalOutOfMemoryFirstCopy, "Critical Error #16", "Out of memory"},
      {platform::kCriticalOutOfMemorySecondCopy, "Critical Error #17", "Out of memory"},
  };
  for (const Case& c : cases) {
    const platform::CriticalErrorBox box = platform::critical_error_box(c.error_number);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.text, c.text);
  }
}

}  // namespace
