// The worked example Z = 24, p' = 4, y1 = 5 run from the first statement to the end: the derived
// quantities, the parameter line, the heights of every point in each phase, the layout of the
// path, the static diagram, the terminals, the first segments of phase U, the clean-up and the two
// keys of the end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/runtime_flags.h"
#include "routine_fixture.h"
#include "winding/program_state.h"

namespace winding_testing {
namespace {

using winding::ptDir;
using winding::px;
using winding::py;

constexpr int kStepsPerPhase = 22;  // Z - 2

// Expects the text of a row from a column on ('*' where a pole line crosses a cell) and the
// colour of its glyphs.
void expect_row_text(int32_t row, int32_t first, const std::string& expected, uint32_t colour) {
  const int32_t last = first + static_cast<int32_t>(expected.size()) - 1;
  EXPECT_EQ(row_text(row, first, last), expected) << "row " << row << " from column " << first;
  for (int32_t column = first; column <= last; ++column) {
    const char character = cell_character(row, column);
    if (character != ' ' && character != '*') {
      EXPECT_EQ(cell_colour(row, column), colour) << "row " << row << " column " << column;
    }
  }
}

class WorkedExample : public ::testing::Test {
 protected:
  void SetUp() override {
    run_.host.on_step = [this](int step) {
      if ((step - 1) % kStepsPerPhase == 0) {  // first step of each phase: its heights are set
        std::vector<float> heights;
        for (int32_t t = 0; t <= 23; ++t) heights.push_back(py.at(t));
        phase_heights_.push_back(heights);
      }
      if (step == 1) at_first_step();
      if (step == 9) at_ninth_step();
    };
    run_.host.before_first_end_key = [this] { direction_circle_before_end_ = pixel(48, 340); };
    run_.host.at_end_prompt = [this] {
      end_prompt_ = row_text(25, 1, 80);
      end_prompt_colour_ = cell_colour(25, 1);
    };
    run_.run("24", "4", "5");
  }

  // The static diagram is complete and nothing of the phases is drawn yet.
  void at_first_step() {
    // Row 3: the prompts with their entries, then the parameter line. Pole lines cross columns 24
    // and 42.
    expect_row_text(3, 7, " Z=24", 14);
    expect_row_text(3, 22, " p*=4", 14);
    expect_row_text(3, 37, " y1= * 5 ", 14);
    expect_row_text(3, 52, " z= 6 ", 11);
    expect_row_text(3, 67, " m =  2 ", 11);
    EXPECT_EQ(row_text(3, 10, 21), "24          ");

    // A slot line: the dots y = 105, 109, ..., 193 of column 53 and nothing else in y 100 to 200.
    for (int32_t y = 100; y <= 200; ++y) {
      SCOPED_TRACE(y);
      const bool dot = y >= 105 && y <= 195 && (y - 105) % 4 == 0;
      EXPECT_EQ(pixel(53, y), dot ? 3 : 0);
    }
    EXPECT_EQ(pixel(609, 105), 3) << "the last slot line";
    EXPECT_EQ(pixel(610, 105), 0);

    // The pole lines: pattern 0xFF99 from y 30 to y 330, 227 pixels each.
    for (int32_t x : {41, 186, 331, 476, 621}) {
      int set = 0;
      for (int32_t y = 0; y < 350; ++y) {
        const int32_t phase = (y - 30) % 16;
        const bool expected =
            y >= 30 && y <= 330 && (phase <= 8 || phase == 11 || phase == 12 || phase == 15);
        if (pixel(x, y) == 2) ++set;
        if (expected) {
          EXPECT_EQ(pixel(x, y), 2) << x << "," << y;
        }
      }
      EXPECT_EQ(set, 227) << x;
    }
  }

  // Phase U after its first eight segments.
  void at_ninth_step() {
    // Step 1: the solid coil side x 53 from y 312 up to 105, with an upward arrow head and a
    // cross in its direction circle.
    for (int32_t y = 105; y <= 312; ++y) EXPECT_EQ(pixel(53, y), 15) << y;
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {50, 143}, {51, 142}, {52, 141}, {54, 141}, {55, 142}, {56, 143}}) {
      EXPECT_EQ(pixel(x, y), 15) << x << "," << y;
    }
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {48, 340}, {58, 340}, {51, 342}, {55, 338}, {51, 338}, {55, 342}, {53, 340}}) {
      EXPECT_EQ(pixel(x, y), 15) << x << "," << y;
    }
    // Step 4: the dashed coil side at x 174 from y 105 down to 210 over the slot line of slot 7,
    // a downward arrow head and a dot.
    EXPECT_EQ(pixel(174, 105), 15);
    EXPECT_EQ(pixel(174, 112), 15);
    EXPECT_EQ(pixel(174, 113), 3) << "a dot of the slot line shows in the gap of the dash";
    EXPECT_EQ(pixel(174, 114), 0);
    EXPECT_EQ(pixel(174, 121), 15);
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {171, 140}, {172, 141}, {173, 142}, {174, 143}, {175, 142}, {177, 140}}) {
      EXPECT_EQ(pixel(x, y), 15) << x << "," << y;
    }
    EXPECT_EQ(pixel(173, 340), 15);
    EXPECT_EQ(pixel(175, 340), 15);
    EXPECT_EQ(pixel(174, 339), 15);
    EXPECT_EQ(pixel(174, 341), 15);
    EXPECT_EQ(pixel(174, 340), 0) << "the dot leaves its centre";
    // Step 5 dashed and step 6 solid along y 210; steps 2, 3 and 8 over the apexes at y 60.
    EXPECT_EQ(pixel(174, 210), 15);
    EXPECT_EQ(pixel(181, 210), 15);
    EXPECT_EQ(pixel(182, 210), 0);
    for (int32_t x = 259; x <= 343; ++x) EXPECT_EQ(pixel(x, 210), 15) << x;
    EXPECT_EQ(pixel(114, 60), 15);
    EXPECT_EQ(pixel(404, 60), 15);
    // Step 7: the solid coil side x 343 from y 210 up to 105.
    for (int32_t y = 105; y <= 210; ++y) EXPECT_EQ(pixel(343, y), 15) << y;
    // Nothing of step 9 yet.
    EXPECT_EQ(pixel(404, 61), 0);
  }

  RoutineRun run_;
  std::vector<std::vector<float>> phase_heights_;
  uint8_t direction_circle_before_end_ = 0;
  std::string end_prompt_;
  uint32_t end_prompt_colour_ = 0;
};

TEST_F(WorkedExample, DerivedQuantities) {
  using namespace winding;
  EXPECT_EQ(Zh.value(), 12.0f);
  EXPECT_EQ(tauh.value(), 3.0f);
  EXPECT_EQ(qh.value(), 1.0f);
  EXPECT_EQ(colOff.value(), 3.0f);
  EXPECT_EQ(x0.value(), 5.0f);
  EXPECT_EQ(dx.value(), 580.0f / 12.0f);
  EXPECT_FLOAT_EQ(dx.value(), 48.333332f);
  EXPECT_EQ(yu.value(), 60.0f);
  EXPECT_EQ(y1h.value(), 2.5f);
  EXPECT_EQ(y2h.value(), 3.5f);
  EXPECT_EQ(delay.value(), 1.0f);
  EXPECT_EQ(dy.value(), 0.15f);
  EXPECT_EQ(m.value(), 4.0f) << "the phase loop leaves its variable above the bound";
}

TEST_F(WorkedExample, HeightsOfEveryPointInEachPhase) {
  // Six significant digits, as listed for the example; the base levels 1.75 are a few units in
  // the last place off, point 2 below and point 4 above.
  const double kHeights[24][3] = {
      {4, 4, 4},  // 0: not on the path
      {5.2, 5.2, 5.2},
      {1.75, 1.75, 1.75},
      {1, 1, 1},
      {1.75, 1.75, 1.75},
      {3.49999, 3.99999, 4.49999},
      {3.5, 4, 4.5},
      {3.49999, 3.99999, 4.49999},
      {1.75, 1.75, 1.75},
      {1, 1, 1},
      {1.75, 1.75, 1.75},
      {3.57499, 4.07499, 4.57499},
      {3.575, 4.075, 4.575},
      {3.57499, 4.07499, 4.57499},
      {1.75, 1.75, 1.75},
      {1, 1, 1},
      {1.75, 1.75, 1.75},
      {3.72499, 4.22499, 4.72499},
      {3.725, 4.225, 4.725},
      {3.72499, 4.22499, 4.72499},
      {1.75, 1.75, 1.75},
      {1, 1, 1},
      {1.75, 1.75, 1.75},
      {5.2, 5.2, 5.2},
  };
  ASSERT_EQ(phase_heights_.size(), 3u);
  for (int phase = 0; phase < 3; ++phase) {
    for (int t = 0; t <= 23; ++t) {
      SCOPED_TRACE(testing::Message() << "phase " << phase + 1 << " point " << t);
      EXPECT_NEAR(phase_heights_[phase][t], kHeights[t][phase], 6e-6);
    }
    const std::vector<float>& h = phase_heights_[phase];
    EXPECT_EQ(h[1], 5.2f);
    EXPECT_EQ(h[23], 5.2f);
    EXPECT_EQ(h[3], 1.0f);
    EXPECT_EQ(h[0], 4.0f);
    EXPECT_LT(h[2], 1.75f);
    EXPECT_GT(h[4], 1.75f);
    for (int middle : {6, 12, 18}) {
      EXPECT_EQ(h[middle - 1], h[middle + 1]) << "both ends of a lower connection";
    }
    for (int middle : {6, 12, 18}) {
      EXPECT_GT(h[middle], h[middle - 1]);
      EXPECT_GT(h[middle], h[middle + 1]);
    }
  }
  EXPECT_EQ(phase_heights_[0][5], static_cast<float>(3.49999)) << "a 64-bit constant";
}

TEST_F(WorkedExample, PathPointsOfLayoutA) {
  const float kPx[24] = {0,  1,    1,    2.25,  3.5, 3.5, 5.25, 7,   7,   8.25, 9.5, 9.5,
                         11, 12.5, 12.5, 11.25, 10,  10,  8.25, 6.5, 6.5, 5.25, 4,   4};
  for (int32_t t = 0; t <= 23; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(px.at(t), kPx[t]);
    EXPECT_EQ(ptDir.at(t), t == 0 ? 0.0f : (t < 12 ? 1.0f : 2.0f));
  }
  const float kSides[9] = {1, 3.5, 7, 9.5, 12.5, 10, 6.5, 4, 0.5};
  for (int32_t k = 1; k <= 9; ++k) EXPECT_EQ(winding::side.at(k), kSides[k - 1]) << k;
  EXPECT_EQ(winding::sideCopy.at(9), 0.0f) << "the entry after the last side is not copied";
}

TEST_F(WorkedExample, SlotNumbersAfterTheRun) {
  const int32_t kColumns[24] = {7,  10, 13, 16, 19, 22, 25, 27, 30, 33, 36, 39,
                                42, 45, 48, 51, 54, 57, 60, 63, 66, 69, 72, 75};
  for (int32_t number = 1; number <= 24; ++number) {
    SCOPED_TRACE(number);
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + std::string.
    std::string item(1, ' ');
    item += std::to_string(number);
    item += ' ';
    const int32_t row = number % 2 == 1 ? 12 : 13;
    EXPECT_EQ(row_text(row, kColumns[number - 1], kColumns[number - 1] + 2), item.substr(0, 3));
    EXPECT_EQ(cell_colour(row, kColumns[number - 1] + 1), 11u);
  }
}

// The last segment of W, drawn after its end terminal in the same step, runs down x 392 through
// the first cell of "W2".
TEST_F(WorkedExample, TerminalLabels) {
  struct Label {
    int32_t column;
    const char* text;
    uint32_t colour;
  };
  for (const Label& label : {Label{9, "U1", 15}, Label{26, "U2", 15}, Label{21, "V1", 12},
                             Label{38, "V2", 12}, Label{32, "W1", 9}, Label{50, "?2", 9}}) {
    SCOPED_TRACE(label.text);
    EXPECT_EQ(row_text(22, label.column, label.column + 1), label.text);
    EXPECT_EQ(cell_colour(22, label.column + 1), label.colour);
  }
}

TEST_F(WorkedExample, MarginsAndTheEnd) {
  for (int32_t y = 30; y <= 335; ++y) {
    for (int32_t x = 0; x <= 40; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
    for (int32_t x = 622; x <= 639; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(pixel(41, 30), 2) << "the first pole line stays";
  EXPECT_EQ(pixel(621, 30), 2) << "the last pole line stays";
  EXPECT_EQ(row_text(2, 8, 80), std::string(73, ' ')) << "the speed hint is blanked";

  EXPECT_EQ(direction_circle_before_end_, 15) << "the direction circles show until the first key";
  EXPECT_EQ(end_prompt_, "Press any key to continue" + std::string(55, ' '));
  EXPECT_EQ(end_prompt_colour_, 11u);
  EXPECT_TRUE(run_.host.end_prompt_answered);
  EXPECT_EQ(platform::close_requested.load(), 1) << "the second key ends the run";
  EXPECT_TRUE(run_.host.reports.empty());
}

}  // namespace
}  // namespace winding_testing
