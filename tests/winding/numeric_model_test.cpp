// The numeric model: whole-number rounding half to even from the extended value, the 16-bit
// rounding with its overflow error, floor of the 64-bit value, and extended evaluation of the
// program's 32-bit variables.
#include "winding/numeric_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "platform/core/program_thread.h"
#include "platform/core/runtime_errors.h"
#include "support/test_host.h"
#include "winding/single.h"

namespace winding {
namespace {

using testing_support::LayerFixture;

// These three constants feed the cases of the 64-bit table that must give 0: infinity, minus
// infinity and NaN are all outside the range, and 2^63 is one past the largest int64_t.
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kTwoTo63 = 9223372036854775808.0L;

struct Int64Case {
  Extended value;
  int64_t expected;
  const char* why;
};

// Cases such as 2^63 - 0.5 and -2^63 + 0.5 need Extended to hold values 0.5 apart just below 2^63,
// that is a significand of at least 64 bits. 2^63 - 0.5 is a tie between 2^63 - 1 (odd) and 2^63
// (even), so it rounds up to 2^63, which is out of range and gives 0.
constexpr Int64Case kInt64Cases[] = {
    {2.5L, 2, "tie to even, down"},
    {3.5L, 4, "tie to even, up"},
    {-0.5L, 0, "negative tie to zero"},
    {-0.6L, -1, "just past the tie"},
    {-2.5L, -2, "negative tie to even"},
    {1e30L, 0, "beyond the 64-bit range"},
    {-1e30L, 0, "beyond the 64-bit range, negative"},
    {kTwoTo63, 0, "2^63 is one past the largest"},
    {kTwoTo63 - 1.0L, std::numeric_limits<int64_t>::max(), "2^63 - 1 is the largest"},
    {kTwoTo63 - 1.5L, std::numeric_limits<int64_t>::max() - 1, "tie to even below the largest"},
    {-kTwoTo63, std::numeric_limits<int64_t>::min(), "-2^63 is the smallest"},
    {-kTwoTo63 + 0.5L, std::numeric_limits<int64_t>::min(), "tie to even onto the smallest"},
    {-kTwoTo63 - 1.0L, 0, "one below the smallest"},
    {kTwoTo63 - 0.5L, 0, "rounds up to 2^63"},
    {kInfinity, 0, "infinity"},
    {-kInfinity, 0, "minus infinity"},
    {kNaN, 0, "NaN"},
    {8589934592.5L, 8589934592, "extended value, not rounded to 32 bits first"},
};

// Both tests below run this one table, so the program thread is checked against exactly the same
// cases as the test thread.
void expect_int64_cases() {
  for (const Int64Case& c : kInt64Cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(round_to_int64(c.value), c.expected);
  }
}

TEST(RoundToInt64, HalfToEvenAndOutOfRangeGivesZero) {
  expect_int64_cases();
}

// The rounding follows the thread's rounding mode, so it must give the same on the program
// thread, whose arithmetic set-up chooses that mode for itself.
TEST(RoundToInt64, SameOnTheProgramThread) {
  // The join is needed because the lambda refers to the table and the test must not end before the
  // program thread has run every case.
  std::thread program_thread([] { platform::program_thread_entry(expect_int64_cases); });
  program_thread.join();
}

TEST(RoundToInt32, TakesTheLow32BitsAsSigned) {
  EXPECT_EQ(round_to_int32(4294967301.0L), 5);
  EXPECT_EQ(round_to_int32(2147483648.0L), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(round_to_int32(-1.0L), -1);
  EXPECT_EQ(round_to_colour(-1.0L), 0xFFFFFFFFu);
  EXPECT_EQ(round_to_colour(14.5L), 14u);
}

struct Int16Case {
  double value;
  float expected;
  bool overflow;
  const char* why;
};

// The layer fixture provides the layer state whose pending_error receives the overflow that
// round_to_int16 posts.
class RoundToInt16 : public ::testing::Test {
 protected:
  LayerFixture layer_;
};

TEST_F(RoundToInt16, LimitsAndOverflow) {
  // The admitted range is -32768.5 up to but not including 32767.5. Its lower end is a tie that
  // rounds to the even value -32768, and its upper end would round to 32768, which does not fit.
  // NaN and infinity also post the overflow, and each overflowing case returns 0.
  const Int16Case cases[] = {
      {std::nextafter(32767.5, 0.0), 32767.0f, false, "just below 32767.5"},
      {-32768.5, -32768.0f, false, "-32768.5 is admitted and rounds to even"},
      {32767.5, 0.0f, true, "32767.5 overflows"},
      {std::nextafter(-32768.5, -1e9), 0.0f, true, "just below -32768.5 overflows"},
      {std::nan(""), 0.0f, true, "NaN overflows"},
      {std::numeric_limits<double>::infinity(), 0.0f, true, "infinity overflows"},
      {9.5, 10.0f, false, "tie to even, up"},
      {8.5, 8.0f, false, "tie to even, down"},
      {-3.4, -3.0f, false, "negative"},
  };
  for (const Int16Case& c : cases) {
    SCOPED_TRACE(c.why);
    // pending_error is cleared before each case so that an overflow posted by the previous case is
    // not counted against this one.
    platform::layer_state.pending_error.store(0);
    EXPECT_EQ(round_to_int16(c.value), c.expected);
    EXPECT_EQ(platform::layer_state.pending_error.load(), c.overflow ? platform::kOverflow : 0);
  }
}

TEST(Floor64, FloorsTheValueRoundedTo64Bits) {
  // Below 3, doubles are spaced 2^-51 apart. So 3 - 2^-60 rounds to 3 and floors to 3, while 3 -
  // 2^-40 remains a double below 3 and floors to 2.
  EXPECT_EQ(floor64(3.0L - 0x1p-60L), 3.0) << "rounds to 3 before the floor";
  EXPECT_EQ(floor64(3.0L - 0x1p-40L), 2.0);
  EXPECT_EQ(floor64(-0.5L), -1.0);
  const Single zero;
  // A default Single is zero. Dividing by it gives infinity, and floor64 passes infinity through
  // unchanged.
  EXPECT_EQ(floor64(72 / zero), std::numeric_limits<double>::infinity()) << "72 / 0, no error";
}

TEST(Single, EvaluatesInExtendedAndStoresOnceRounded) {
  Single big;
  // 16777216 is 2^24. From there up, 32-bit floats are 2 apart, so 2^24 + 1 has no float of its
  // own.
  big = 16777216;
  Single one;
  one = 1;
  // In 32-bit arithmetic 16777216 + 1 would round back to 16777216.
  EXPECT_EQ(big + one - big, 1.0L);
  Single third;
  third = one / 3;
  // The quotient is rounded only once, when it is assigned, so it equals the float 1/3 exactly.
  EXPECT_EQ(third.value(), 1.0f / 3.0f);
  // 0.3 is a 64-bit constant: the product keeps its 64-bit value until it is stored.
  EXPECT_EQ(one * 0.3, static_cast<Extended>(0.3));
  EXPECT_NE(one * 0.3, static_cast<Extended>(0.3f));
  Single copy = third;
  EXPECT_EQ(copy.value(), third.value());
}

}  // namespace
}  // namespace winding
