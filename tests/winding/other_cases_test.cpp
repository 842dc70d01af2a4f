// Whole runs of other inputs: their layouts, parameter lines, slot numbers, terminal labels,
// margins and the errors that small Z raises with their line numbers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/layer_state.h"
#include "platform/core/runtime_errors.h"
#include "routine_fixture.h"
#include "winding/program_state.h"

namespace winding_testing {
namespace {

using winding::ptDir;
using winding::px;

TEST(OtherCases, TwoDigitItemsAndCrowdedSlotNumbersOfZ48) {
  RoutineRun run;
  std::string parameter_line;
  run.host.on_step = [&](int step) {
    if (step == 1) parameter_line = row_text(3, 43, 46) + row_text(3, 55, 58) + row_text(3, 72, 74);
  };
  run.run("48", "4", "11");
  EXPECT_EQ(parameter_line, " 11  12* 4 ") << "a pole line crosses column 58";
  EXPECT_TRUE(run.host.reports.empty());
  EXPECT_TRUE(platform::close_requested());
  // Number 14 (row 13, column 23) loses its digit 4 to the blank of number 16 (column 25).
  EXPECT_EQ(row_text(13, 23, 28), " 1 16 ");
}

TEST(OtherCases, FractionalPolePitchMovesTheMItemToRow4) {
  RoutineRun run;
  std::string z_item, m_item;
  run.host.on_step = [&](int step) {
    if (step != 1) return;
    z_item = row_text(3, 55, 64);
    m_item = row_text(4, 1, 11);
  };
  run.run("24", "7", "5");
  // Pole lines cross columns 58 of row 3 and 6 of row 4.
  EXPECT_EQ(z_item, " 3.*28571 ");
  EXPECT_EQ(m_item, " 1.14*857  ");
}

struct LayoutCase {
  const char* what;
  const char* poles;
  const char* pitch;
  float px[24];
};

// Z = 24. px by rows: point 0, off the path; points 1 to 12, the four forward sides; points 13 to
// 23, the four backward sides. Each group of three is the two ends of a side and the apex after it.
TEST(OtherCases, PathPointsOfOtherLayouts) {
  // clang-format off
  const LayoutCase kLayouts[] = {
      {"two circuits per pass", "2", "11", {
          0,
          1,    1,    3.75,   6.5,  6.5,  10.25,  14,   14,   16.75,  19.5, 19.5, 22.5,
          25.5, 25.5, 22.75,  20,   20,   16.25,  12.5, 12.5, 9.75,   7,    7}},
      {"an even coil pitch", "4", "4", {
          0,
          1,    1,    2,      3,    3,    5,      7,    7,    8,      9,    9,    10.5,
          12,   12,   11,     10,   10,   8,      6,    6,    5,      4,    4}},
  };
  // clang-format on
  for (const LayoutCase& layout : kLayouts) {
    SCOPED_TRACE(testing::Message()
                 << layout.what << ": p' " << layout.poles << " y1 " << layout.pitch);
    RoutineRun run;
    run.run("24", layout.poles, layout.pitch);
    for (int32_t t = 0; t <= 23; ++t) {
      EXPECT_EQ(px.at(t), layout.px[t]) << t;
      EXPECT_EQ(ptDir.at(t), t == 0 ? 0.0f : (t < 12 ? 1.0f : 2.0f)) << t;
    }
  }
}

TEST(OtherCases, LastSlotNumberOfSmallZAfterItsError) {
  struct Case {
    const char* z;
    int32_t row;
    const char* item;
  };
  for (const Case& c : {Case{"8", 13, " 8 "}, Case{"7", 14, " 7 "}}) {
    SCOPED_TRACE(c.z);
    RoutineRun run;
    std::string printed;
    run.host.on_step = [&](int step) {
      if (step == 1) printed = row_text(c.row, 1, 3);
    };
    run.run(c.z, "2", "5");
    EXPECT_EQ(printed, c.item) << "printed at column 1 of the row below the previous number";
  }
}

TEST(OtherCases, Z12LabelsUnderCoilSidesAndTheRefusedRightMargin) {
  RoutineRun run;
  std::string number_12;
  std::string labels_u_v;
  run.host.on_step = [&](int step) {
    if (step == 1) number_12 = row_text(14, 1, 4);
    if (step == 21) {  // first step of W: the labels of U and V stand
      labels_u_v = row_text(22, 15, 16) + row_text(22, 50, 51) + row_text(22, 38, 39) +
                   row_text(22, 75, 75) + row_text(22, 3, 4);
    }
  };
  run.run("12", "2", "5");
  EXPECT_EQ(number_12, " 12 ") << "number 12 moves to row 14, column 1";
  // The coil side drawn after a terminal in the same step crosses the first cell of "U2" (x 392),
  // of "V2" at column 74 (x 585; its copy stands at column 3) and of "W1" (x 488).
  EXPECT_EQ(labels_u_v, "U1?2V12V2");
  EXPECT_EQ(row_text(22, 62, 63), "?1");
  EXPECT_EQ(row_text(22, 26, 27), "W2") << "drawn by the second wrap copy";
  ASSERT_EQ(run.host.reports.size(), 1u);
  EXPECT_EQ(run.host.reports[0].error_number, platform::kIllegalFunctionCall);
  EXPECT_EQ(run.host.reports[0].line_number, 348);
  EXPECT_TRUE(run.host.end_prompt_answered);
}

TEST(OtherCases, FractionalNumberOfCircuitsLeavesTheLayoutOpen) {
  RoutineRun run;
  run.run("36", "4", "5");
  const float kSides[8] = {1, 3.5, 10, 12.5, 17, 14.5, 8, 5.5};
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(winding::sideCopy.at(k), kSides[k - 1]) << k;
  EXPECT_EQ(winding::side.at(9), -1.0f);
  EXPECT_EQ(px.at(24), 2.75f) << "half of side 8: sideCopy(9) is 0";
  for (int32_t t = 25; t <= 35; ++t) {
    EXPECT_EQ(px.at(t), 0.0f) << t;
    EXPECT_EQ(ptDir.at(t), 0.0f) << t;
  }
  EXPECT_EQ(ptDir.at(18), 2.0f);
  EXPECT_EQ(ptDir.at(12), 1.0f);
  EXPECT_TRUE(run.host.reports.empty());
}

TEST(OtherCases, OddNumberOfPolesStaggersWithoutASkip) {
  RoutineRun run;
  std::vector<float> heights_u;
  run.host.on_step = [&](int step) {
    if (step == 1) {
      for (int32_t t = 0; t <= 17; ++t) heights_u.push_back(winding::py.at(t));
    }
  };
  run.run("18", "3", "5");
  const float kSides[6] = {1, 3.5, 7, 9, 6.5, 3};
  for (int32_t k = 1; k <= 6; ++k) EXPECT_EQ(winding::sideCopy.at(k), kSides[k - 1]) << k;
  for (int32_t t = 1; t <= 17; ++t) EXPECT_EQ(ptDir.at(t), t <= 8 ? 1.0f : 2.0f) << t;
  // Two lower connections with cnt 0 and 1 (no skip): s = 0 and 2 * 0.15 / 3 = 0.1.
  ASSERT_EQ(heights_u.size(), 18u);
  EXPECT_EQ(heights_u[6], 3.5f);
  EXPECT_NEAR(heights_u[12], 3.6, 1e-6);
  EXPECT_NEAR(heights_u[11], 3.59999, 1e-6);
}

TEST(OtherCases, Z20MarginsRoundHalfToEven) {
  RoutineRun run;
  run.run("20", "2", "5");
  for (int32_t y = 30; y <= 335; ++y) {
    for (int32_t x = 0; x <= 48; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
    for (int32_t x = 630; x <= 639; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(pixel(628, 30), 2) << "the last pole line, at 628.5, stays";
  EXPECT_TRUE(run.host.reports.empty());
}

}  // namespace
}  // namespace winding_testing
