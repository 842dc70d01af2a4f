// The quantities derived from the three entries, one row per input. Nothing is checked: no poles
// make the pitches infinite and no slots the widths, and the run goes on with them.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "routine_fixture.h"
#include "winding/program_state.h"

namespace winding_testing {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct DerivedCase {
  const char* name;
  const char *z, *poles, *pitch;
  float half_z, pole_pitch, circuits, column_offset, unit_width, coil_pitch, connection_pitch,
      stagger_step;
};

void PrintTo(const DerivedCase& c, std::ostream* out) {
  *out << c.name << " (Z=" << c.z << ", p'=" << c.poles << ", y1=" << c.pitch << ")";
}

// Zh = Z/2, tauh = Zh/p', qh = tauh/3, colOff = floor(72/Z), dx = 580/Zh (the nearest 32-bit
// float), y1h = y1/2, y2h = 2 tauh - y1h, and dy = 0.3/(qh + 1), set only where lower connections
// are staggered.
// clang-format off
const DerivedCase kDerivedCases[] = {
  // name                  Z     p'   y1    Zh  tauh  qh    colOff dx          y1h  y2h   dy
  {"OneCircuitPerPass",   "24", "4", "5",  12, 3,    1,    3,     48.333332f, 2.5, 3.5,  0.15f},
  {"TwoCircuitsPerPass",  "48", "4", "11", 24, 6,    2,    1,     24.166666f, 5.5, 6.5,  0.1f},
  {"FractionalCircuits",  "36", "4", "5",  18, 4.5,  1.5,  2,     32.222221f, 2.5, 6.5,  0.12f},
  {"NoPoles",             "24", "0", "5",  12, kInf, kInf, 3,     48.333332f, 2.5, kInf, 0},
  {"NoSlots",             "0",  "4", "5",  0,  0,    0,    kInf,  kInf,       2.5, -2.5, 0},
};
// clang-format on

class DerivedQuantities : public ::testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedQuantities, FromTheEntries) {
  const DerivedCase& c = GetParam();
  RoutineRun run;
  run.run(c.z, c.poles, c.pitch);
  using namespace winding;
  EXPECT_EQ(Zh.value(), c.half_z);
  EXPECT_EQ(tauh.value(), c.pole_pitch);
  EXPECT_EQ(qh.value(), c.circuits);
  EXPECT_EQ(colOff.value(), c.column_offset);
  EXPECT_EQ(dx.value(), c.unit_width);
  EXPECT_EQ(y1h.value(), c.coil_pitch);
  EXPECT_EQ(y2h.value(), c.connection_pitch);
  EXPECT_EQ(dy.value(), c.stagger_step);
  // The same for every input.
  EXPECT_EQ(x0.value(), 5.0f);
  EXPECT_EQ(yu.value(), 60.0f);
  EXPECT_EQ(delay.value(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DerivedQuantities, ::testing::ValuesIn(kDerivedCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace winding_testing
