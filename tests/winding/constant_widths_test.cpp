// Stored heights whose 32-bit values depend on the width of the constants in their statements:
// 3.141592654 (line 90), 0.3 (line 99) and the lower-connection ends 3.49999, 3.99999 and 4.49999
// are 64-bit values, and taking any of them as a 32-bit value moves the points below by one unit
// in the last place.
#include <gtest/gtest.h>

#include <vector>

#include "routine_fixture.h"
#include "winding/program_state.h"

namespace winding_testing {
namespace {

struct HeightCase {
  int32_t point;
  float height;
  const char* why;
};

// Z = 48, p' = 2: the heights of phase U as its first step finds them.
const HeightCase kHeightsZ48Poles2[] = {
    {14, 0x1.c00002p+0f, "upper end, angle from the 64-bit 3.141592654"},
    {22, 0x1.bfffeep+0f, "upper end, angle from the 64-bit 3.141592654"},
    {28, 0x1.bffffcp+0f, "upper end, angle from the 64-bit 3.141592654"},
    {44, 0x1.c00022p+0f, "upper end, angle from the 64-bit 3.141592654"},
    {17, 0x1.cf5bd6p+1f, "end of lower connection 3, the 64-bit 3.49999"},
    {18, 0x1.cf5c28p+1f, "middle of lower connection 3"},
    {19, 0x1.cf5bd6p+1f, "end of lower connection 3, the 64-bit 3.49999"},
    {35, 0x1.ee1426p+1f, "end of lower connection 6, dy from the 64-bit 0.3"},
    {36, 0x1.ee147ap+1f, "middle of lower connection 6, dy from the 64-bit 0.3"},
};

TEST(ConstantWidths, HeightsOfPhaseUForZ48Poles2) {
  RoutineRun run;
  std::vector<float> heights;
  run.host.on_step = [&](int step) {
    if (step != 1) return;
    for (int32_t t = 0; t <= 47; ++t) heights.push_back(winding::py.at(t));
  };
  run.run("48", "2", "11");
  ASSERT_EQ(heights.size(), 48u);
  for (const HeightCase& c : kHeightsZ48Poles2) {
    SCOPED_TRACE(testing::Message() << "point " << c.point << ": " << c.why);
    EXPECT_EQ(heights[static_cast<size_t>(c.point)], c.height);
  }
}

// Z = 108, p' = 1: connection 17 (points 101 to 103) in each phase, whose ends come from the
// 64-bit 3.49999, 3.99999 and 4.49999; in phase U it has the smallest step between the middle
// and the ends of all layouts, 20 units in the last place.
TEST(ConstantWidths, LowerConnection17OfEachPhaseForZ108Poles1) {
  constexpr int kStepsPerPhase = 106;
  RoutineRun run;
  std::vector<std::vector<float>> phases;
  run.host.on_step = [&](int step) {
    if ((step - 1) % kStepsPerPhase != 0) return;
    std::vector<float>& heights = phases.emplace_back();
    for (int32_t t = 101; t <= 103; ++t) heights.push_back(winding::py.at(t));
  };
  run.run("108", "1", "53");
  const float kEnds[3] = {0x1.025b76p+2f, 0x1.225b76p+2f, 0x1.425b76p+2f};     // 4.036832 + 0.5 m
  const float kMiddles[3] = {0x1.025b9ep+2f, 0x1.225b9ep+2f, 0x1.425b9ep+2f};  // 4.036842 + 0.5 m
  ASSERT_EQ(phases.size(), 3u);
  for (size_t phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(testing::Message() << "phase " << phase + 1);
    EXPECT_EQ(phases[phase][0], kEnds[phase]);
    EXPECT_EQ(phases[phase][1], kMiddles[phase]);
    EXPECT_EQ(phases[phase][2], kEnds[phase]);
  }
}

}  // namespace
}  // namespace winding_testing
