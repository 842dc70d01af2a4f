// Inputs outside the domain never hang or crash the run, the errors they raise are reported with
// their statements' line numbers, and the speed keys change the wait of the step that takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/layer_state.h"
#include "platform/core/runtime_errors.h"
#include "routine_fixture.h"
#include "winding/program_state.h"

namespace winding_testing {
namespace {

using Reports = std::vector<std::pair<int32_t, int32_t>>;  // (error, line)

Reports reported(const ScriptedHost& host) {
  Reports list;
  for (const platform::ErrorReport& report : host.reports) {
    list.emplace_back(report.error_number, report.line_number);
  }
  return list;
}

struct DomainCase {
  const char* name;
  const char* z;
  const char* poles;
  const char* pitch;
  Reports reports;  // all reports of the run, in order
};

// Names the case when a failure prints its parameter.
void PrintTo(const DomainCase& c, std::ostream* out) {
  *out << c.name << " (Z=" << c.z << ", p'=" << c.poles << ", y1=" << c.pitch << ")";
}

class OutsideTheDomain : public ::testing::TestWithParam<DomainCase> {};

TEST_P(OutsideTheDomain, RunsToTheEndPrompt) {
  const DomainCase& c = GetParam();
  RoutineRun run;
  run.run(c.z, c.poles, c.pitch);
  EXPECT_EQ(reported(run.host), c.reports);
  EXPECT_TRUE(run.host.end_prompt_answered) << "the end prompt was reached";
  EXPECT_TRUE(platform::close_requested());
}

constexpr int32_t k5 = platform::kIllegalFunctionCall;
constexpr int32_t k9 = platform::kSubscriptOutOfRange;

const DomainCase kDomainCases[] = {
    {"ZeroSlots", "0", "2", "5", {{k9, 105}}},
    {"EmptyAnswers", "", "", "", {{k9, 105}}},
    {"ZeroPoles", "24", "0", "5", {}},
    {"OneSlot", "1", "2", "1", {{k5, 177}, {k5, 337}, {k5, 346}, {k5, 348}}},
    {"NegativeSlots", "-24", "4", "5", {{k9, 105}, {k9, 165}, {k5, 346}}},
    {"NegativePoles", "24", "-4", "5", {}},
    {"NegativePitch", "24", "4", "-5", {}},
    {"HugeSlots", "1E30", "4", "5", {}},
    {"HugeSlotsNoPoles", "1E30", "0", "5", {}},
    {"EightSlots", "8", "2", "5", {{k5, 175}, {k5, 335}, {k5, 348}}},
    {"SevenSlots", "7", "2", "5", {{k5, 177}, {k5, 337}, {k5, 348}}},
    {"TwelveSlots", "12", "2", "5", {{k5, 348}}},
};

INSTANTIATE_TEST_SUITE_P(Inputs, OutsideTheDomain, ::testing::ValuesIn(kDomainCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(OutsideTheDomainLarge, TwoThousandSlotsReportsIndexErrorsAndReachesTheEnd) {
  RoutineRun run;
  run.host.record_sleeps = false;
  run.host.on_step = [](int) { press('+'); };  // the delay soon reaches 0
  run.run("2000", "4", "5");
  ASSERT_FALSE(run.host.reports.empty());
  int at_line_91 = 0;
  for (const platform::ErrorReport& report : run.host.reports) {
    EXPECT_EQ(report.error_number, k9) << report.line_number;
    if (report.line_number == 91) ++at_line_91;
  }
  EXPECT_EQ(at_line_91, 999) << "points 1001 to 1999";
  EXPECT_TRUE(run.host.end_prompt_answered);
}

TEST(OutsideTheDomainLarge, NoInAReportEndsTheRunWithoutTheEndPrompt) {
  RoutineRun run;
  run.host.answers.push_back(false);
  run.run("0", "2", "5");
  EXPECT_EQ(reported(run.host), (Reports{{k9, 105}}));
  EXPECT_FALSE(run.host.end_prompt_answered);
  EXPECT_TRUE(platform::close_requested());
}

// The wait of each step: the clock from its poll to the next step's poll.
std::vector<int64_t> step_waits(const ScriptedHost& host) {
  std::vector<int64_t> waits;
  for (size_t step = 1; step < host.step_clock_ms.size(); ++step) {
    waits.push_back(host.step_clock_ms[step] - host.step_clock_ms[step - 1]);
  }
  return waits;
}

TEST(SpeedKeys, PlusHalvesTheWaitOfTheStepThatTakesIt) {
  RoutineRun run;
  run.host.on_step = [](int step) {
    if (step == 2) press('+');
    if (step == 4) press('-');
    if (step == 5) press('x');  // any other key is taken and ignored
  };
  run.run("24", "4", "5");
  const std::vector<int64_t> waits = step_waits(run.host);
  ASSERT_GE(waits.size(), 5u);
  EXPECT_EQ(waits[0], 1000);
  EXPECT_EQ(waits[1], 500);
  EXPECT_EQ(waits[2], 500);
  EXPECT_EQ(waits[3], 1000);
  EXPECT_EQ(waits[4], 1000);
  EXPECT_EQ(run.host.step_clock_ms.size(), 66u) << "22 steps in each of three phases";
}

TEST(SpeedKeys, TwentyTwoDoublingsReportError5AtEveryStepUntilAPlus) {
  RoutineRun run;
  run.host.record_sleeps = false;
  run.host.minimum_sleep_ms = 24 * 3600 * 1000;  // pass waits of weeks in a few sleeps
  run.host.on_step = [](int step) {
    if (step <= 22) press('-');
    if (step >= 26) press('+');
  };
  run.run("24", "4", "5");
  EXPECT_EQ(reported(run.host), (Reports{{k5, 231}, {k5, 231}, {k5, 231}, {k5, 231}}))
      << "steps 22 to 25";
  EXPECT_EQ(winding::delay.value(), std::ldexp(1.0f, -19)) << "41 halvings from 4194304";
}

}  // namespace
}  // namespace winding_testing
