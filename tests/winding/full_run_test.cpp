// One whole run of Z = 24, p' = 4, y1 = 5 (one circuit per pass, an odd coil pitch), from the first
// statement to the end. The run happens once for the suite; the screen is copied at the moments
// worth looking at, and each test looks at one stage: the parameter line, the slot and pole lines,
// the heights of every point in each phase, the layout of the path, the first segments of phase
// U, the slot numbers, the terminals, the clean-up and the two keys of the end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/layer_state.h"
#include "platform/core/screen.h"
#include "routine_fixture.h"
#include "winding/program_state.h"

namespace winding_testing {
namespace {

using winding::ptDir;
using winding::px;

constexpr int kStepsPerPhase = 22;  // Z - 2

std::unique_ptr<platform::Screen> copy_of_the_screen() {
  auto copy = std::make_unique<platform::Screen>(platform::screen().kind);
  copy->copy_from(platform::screen());
  return copy;
}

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

void expect_pixels(const std::vector<std::pair<int32_t, int32_t>>& points, uint8_t colour) {
  for (auto [x, y] : points) EXPECT_EQ(pixel(x, y), colour) << x << "," << y;
}

class FullRun : public ::testing::Test {
 protected:
  // What the run leaves to look at.
  struct Seen {
    RoutineRun run;
    // The static diagram complete and nothing of the phases drawn yet.
    std::unique_ptr<platform::Screen> first_step;
    // Phase U after its first eight segments.
    std::unique_ptr<platform::Screen> ninth_step;
    // The finished diagram, before the first key of the end.
    std::unique_ptr<platform::Screen> finished_diagram;
    std::unique_ptr<platform::Screen> end_prompt;
    std::unique_ptr<platform::Screen> after_the_run;
    // py(0) to py(23) at the first step of each phase.
    std::vector<std::vector<float>> phase_heights;
    bool close_requested = false;
  };

  static void SetUpTestSuite() {
    seen_ = new Seen;
    ScriptedHost& host = seen_->run.host;
    host.on_step = [](int step) {
      if ((step - 1) % kStepsPerPhase == 0) {  // first step of each phase: its heights are set
        std::vector<float>& heights = seen_->phase_heights.emplace_back();
        for (int32_t t = 0; t <= 23; ++t) heights.push_back(winding::py.at(t));
      }
      if (step == 1) seen_->first_step = copy_of_the_screen();
      if (step == 9) seen_->ninth_step = copy_of_the_screen();
    };
    host.before_first_end_key = [] { seen_->finished_diagram = copy_of_the_screen(); };
    host.at_end_prompt = [] { seen_->end_prompt = copy_of_the_screen(); };
    seen_->run.run("24", "4", "5");
    seen_->after_the_run = copy_of_the_screen();
    seen_->close_requested = platform::close_requested();
  }
  static void TearDownTestSuite() {
    delete seen_;
    seen_ = nullptr;
  }

  // Makes the routine fixture's screen readers read `image` for the rest of the test (a blank
  // screen when the run never got there).
  void look_at(const std::unique_ptr<platform::Screen>& image) {
    static platform::Screen blank;
    if (image == nullptr) ADD_FAILURE() << "the run never reached this moment";
    looking_at_.emplace(image != nullptr ? *image : blank);
  }

  static Seen* seen_;
  std::optional<platform::ScopedDrawingTarget> looking_at_;
};

FullRun::Seen* FullRun::seen_ = nullptr;

TEST_F(FullRun, ParameterLine) {
  look_at(seen_->first_step);
  // The prompts with their entries, then the parameter line. Pole lines cross columns 24 and 42.
  expect_row_text(3, 7, " Z=24", 14);
  expect_row_text(3, 22, " p*=4", 14);
  expect_row_text(3, 37, " y1= * 5 ", 14);
  expect_row_text(3, 52, " z= 6 ", 11);
  expect_row_text(3, 67, " m =  2 ", 11);
  EXPECT_EQ(row_text(3, 10, 21), "24          ");
}

TEST_F(FullRun, SlotLines) {
  look_at(seen_->first_step);
  // A slot line: the dots y = 105, 109, ..., 193 of column 53 and nothing else in y 100 to 200.
  for (int32_t y = 100; y <= 200; ++y) {
    SCOPED_TRACE(y);
    const bool dot = y >= 105 && y <= 195 && (y - 105) % 4 == 0;
    EXPECT_EQ(pixel(53, y), dot ? 3 : 0);
  }
  EXPECT_EQ(pixel(609, 105), 3) << "the last slot line";
  EXPECT_EQ(pixel(610, 105), 0);
}

TEST_F(FullRun, PoleLines) {
  look_at(seen_->first_step);
  // Pattern 0xFF99 from y 30 to y 330, 227 pixels each.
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

TEST_F(FullRun, HeightsOfEveryPointInEachPhase) {
  // To six significant digits. Lower connection c joins points 6c - 1, 6c and 6c + 1: its ends,
  // then its middle, one hundred-thousandth greater. Each connection lies one stagger step (0.075)
  // below the one before, two across the skip after point 12, where the backward pass begins.
  // clang-format off
  const double kLowerConnections[3][3][2] = {
      // connection 1      2                  3
      {{3.49999, 3.5}, {3.57499, 3.575}, {3.72499, 3.725}},  // phase U
      {{3.99999, 4},   {4.07499, 4.075}, {4.22499, 4.225}},  // phase V
      {{4.49999, 4.5}, {4.57499, 4.575}, {4.72499, 4.725}},  // phase W
  };
  // clang-format on
  // The other points keep their base heights in every phase: the upper ends of the sides about
  // 1.75 (a few units in the last place off, point 2 below and point 4 above), the upper
  // connections 1; point 0, off the path, 4; and the two terminals 5.2.
  const auto expected_height = [&](int phase, int t) {
    if (t == 0) return 4.0;
    if (t == 1 || t == 23) return 5.2;
    switch (t % 6) {
      case 2:
      case 4:
        return 1.75;
      case 3:
        return 1.0;
      case 5:
        return kLowerConnections[phase][(t + 1) / 6 - 1][0];
      case 0:
        return kLowerConnections[phase][t / 6 - 1][1];
      default:
        return kLowerConnections[phase][(t - 1) / 6 - 1][0];
    }
  };
  const std::vector<std::vector<float>>& phases = seen_->phase_heights;
  ASSERT_EQ(phases.size(), 3u);
  for (int phase = 0; phase < 3; ++phase) {
    for (int t = 0; t <= 23; ++t) {
      SCOPED_TRACE(testing::Message() << "phase " << phase + 1 << " point " << t);
      EXPECT_NEAR(phases[phase][t], expected_height(phase, t), 6e-6);
    }
    const std::vector<float>& h = phases[phase];
    EXPECT_EQ(h[1], 5.2f);
    EXPECT_EQ(h[23], 5.2f);
    EXPECT_EQ(h[3], 1.0f);
    EXPECT_EQ(h[0], 4.0f);
    EXPECT_LT(h[2], 1.75f);
    EXPECT_GT(h[4], 1.75f);
    for (int middle : {6, 12, 18}) {
      EXPECT_EQ(h[middle - 1], h[middle + 1]) << "both ends of a lower connection";
      EXPECT_GT(h[middle], h[middle - 1]);
      EXPECT_GT(h[middle], h[middle + 1]);
    }
  }
  EXPECT_EQ(phases[0][5], static_cast<float>(3.49999)) << "a 64-bit constant";
}

TEST_F(FullRun, PathPointsAndCoilSides) {
  // clang-format off
  const float kPx[24] = {
      0,                  // not on the path
      1,    1,    2.25,   // the two ends of side 1, then the apex to side 2
      3.5,  3.5,  5.25,
      7,    7,    8.25,
      9.5,  9.5,  11,     // the apex where the backward pass begins
      12.5, 12.5, 11.25,
      10,   10,   8.25,
      6.5,  6.5,  5.25,
      4,    4,            // side 8, whose second end is the end terminal
  };
  // clang-format on
  for (int32_t t = 0; t <= 23; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(px.at(t), kPx[t]);
    EXPECT_EQ(ptDir.at(t), t == 0 ? 0.0f : (t < 12 ? 1.0f : 2.0f));
  }
  const float kSides[9] = {1, 3.5, 7, 9.5, 12.5, 10, 6.5, 4, 0.5};
  for (int32_t k = 1; k <= 9; ++k) EXPECT_EQ(winding::side.at(k), kSides[k - 1]) << k;
  EXPECT_EQ(winding::sideCopy.at(9), 0.0f) << "the entry after the last side is not copied";
}

TEST_F(FullRun, PhaseIndexEndsAboveItsBound) {
  EXPECT_EQ(winding::m.value(), 4.0f) << "the phase loop leaves its variable above the bound";
}

TEST_F(FullRun, RisingSolidCoilSideWithArrowAndCross) {
  look_at(seen_->ninth_step);
  // Step 1: the solid coil side x 53 from y 312 up to 105, with an upward arrow head and a cross
  // in its direction circle.
  for (int32_t y = 105; y <= 312; ++y) EXPECT_EQ(pixel(53, y), 15) << y;
  expect_pixels({{50, 143}, {51, 142}, {52, 141}, {54, 141}, {55, 142}, {56, 143}}, 15);
  expect_pixels({{48, 340}, {58, 340}, {51, 342}, {55, 338}, {51, 338}, {55, 342}, {53, 340}}, 15);
  // Step 7: the solid coil side x 343 from y 210 up to 105.
  for (int32_t y = 105; y <= 210; ++y) EXPECT_EQ(pixel(343, y), 15) << y;
}

TEST_F(FullRun, FallingDashedCoilSideWithArrowAndDot) {
  look_at(seen_->ninth_step);
  // Step 4: the dashed coil side at x 174 from y 105 down to 210 over the slot line of slot 7, a
  // downward arrow head and a dot.
  EXPECT_EQ(pixel(174, 105), 15);
  EXPECT_EQ(pixel(174, 112), 15);
  EXPECT_EQ(pixel(174, 113), 3) << "a dot of the slot line shows in the gap of the dash";
  EXPECT_EQ(pixel(174, 114), 0);
  EXPECT_EQ(pixel(174, 121), 15);
  expect_pixels({{171, 140}, {172, 141}, {173, 142}, {174, 143}, {175, 142}, {177, 140}}, 15);
  expect_pixels({{173, 340}, {175, 340}, {174, 339}, {174, 341}}, 15);
  EXPECT_EQ(pixel(174, 340), 0) << "the dot leaves its centre";
}

TEST_F(FullRun, ConnectionsOfTheFirstEightSegments) {
  look_at(seen_->ninth_step);
  // Step 5 dashed and step 6 solid along y 210; steps 2, 3 and 8 over the apexes at y 60.
  EXPECT_EQ(pixel(174, 210), 15);
  EXPECT_EQ(pixel(181, 210), 15);
  EXPECT_EQ(pixel(182, 210), 0);
  for (int32_t x = 259; x <= 343; ++x) EXPECT_EQ(pixel(x, 210), 15) << x;
  EXPECT_EQ(pixel(114, 60), 15);
  EXPECT_EQ(pixel(404, 60), 15);
  EXPECT_EQ(pixel(404, 61), 0) << "nothing of step 9 yet";
}

TEST_F(FullRun, SlotNumbers) {
  look_at(seen_->after_the_run);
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
TEST_F(FullRun, TerminalLabels) {
  look_at(seen_->after_the_run);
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

TEST_F(FullRun, CleanUpBlanksTheMarginsAndTheSpeedHint) {
  look_at(seen_->after_the_run);
  for (int32_t y = 30; y <= 335; ++y) {
    for (int32_t x = 0; x <= 40; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
    for (int32_t x = 622; x <= 639; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(pixel(41, 30), 2) << "the first pole line stays";
  EXPECT_EQ(pixel(621, 30), 2) << "the last pole line stays";
  EXPECT_EQ(row_text(2, 8, 80), std::string(73, ' ')) << "the speed hint is blanked";
}

TEST_F(FullRun, EndPromptAndTheTwoKeysOfTheEnd) {
  look_at(seen_->finished_diagram);
  EXPECT_EQ(pixel(48, 340), 15) << "the direction circles show until the first key";
  look_at(seen_->end_prompt);
  EXPECT_EQ(row_text(25, 1, 80), "Press any key to continue" + std::string(55, ' '));
  EXPECT_EQ(cell_colour(25, 1), 11u);
  const ScriptedHost& host = seen_->run.host;
  EXPECT_TRUE(host.end_prompt_answered);
  EXPECT_TRUE(seen_->close_requested) << "the second key ends the run";
  EXPECT_TRUE(host.reports.empty());
}

}  // namespace
}  // namespace winding_testing
