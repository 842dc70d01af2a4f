// Number texts: at most 7 significant digits without trailing zeros, fixed notation while at most
// 7 digits stand before and after the point, E notation otherwise.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "platform/core/runtime_errors.h"
#include "platform/text/text_services.h"
#include "support/test_host.h"

namespace {

using platform::format_number;

struct NumberCase {
  int line;
  float value;
  const char* text;
};

const NumberCase kNumberCases[] = {
    {__LINE__, 0.0f, " 0"},
    {__LINE__, 1.0f, " 1"},
    {__LINE__, 7.0f, " 7"},
    {__LINE__, 12.0f, " 12"},
    {__LINE__, 0.5f, " .5"},
    {__LINE__, 2.5f, " 2.5"},
    {__LINE__, 24.0f / 5.0f, " 4.8"},
    {__LINE__, 3.14159f, " 3.14159"},
    {__LINE__, 1.0f / 3.0f, " .3333333"},
    {__LINE__, 24.0f / 7.0f, " 3.428571"},
    {__LINE__, 6.0f, " 6"},
    {__LINE__, -0.25f, "-.25"},
    {__LINE__, -1.0f, "-1"},
    {__LINE__, 1234567.0f, " 1234567"},
    {__LINE__, 9999999.0f, " 9999999"},
    {__LINE__, 10000000.0f, " 1E+07"},
    {__LINE__, 12345678.0f, " 1.234568E+07"},
    {__LINE__, 0.1f, " .1"},
    {__LINE__, 0.000123f, " .000123"},
    {__LINE__, 0.000123456f, " 1.23456E-04"},
    {__LINE__, 1E-5f, " .00001"},
    {__LINE__, 1E-7f, " .0000001"},
    {__LINE__, 1.5E-7f, " 1.5E-07"},
    {__LINE__, 1E-9f, " 1E-09"},
    {__LINE__, FLT_MAX, " 3.402823E+38"},
    {__LINE__, std::bit_cast<float>(uint32_t{1}), " 1.401298E-45"},  // smallest denormal
    // Corners of the layout.
    {__LINE__, -0.0f, " 0"},  // zero of either sign
    {__LINE__, -FLT_MAX, "-3.402823E+38"},
    {__LINE__, 9999999.5f, " 1E+07"},               // the rounding carry raises the exponent
    {__LINE__, 0.99999999f, " 1"},                  // a carry into fixed notation
    {__LINE__, 1234567.5f, " 1234568"},             // 7 digits, no point
    {__LINE__, 0.0000001234567f, " 1.234567E-07"},  // e - n below -8
    {__LINE__, 123.4567f, " 123.4567"},
    {__LINE__, 1.5E+38f, " 1.5E+38"},
    {__LINE__, 1E+10f, " 1E+10"},
    {__LINE__, 100.0f, " 100"},  // trailing zeros before the point stay
    {__LINE__, std::numeric_limits<float>::infinity(), " INF"},
    {__LINE__, -std::numeric_limits<float>::infinity(), "-INF"},
    {__LINE__, std::numeric_limits<float>::quiet_NaN(), " NAN"},
    {__LINE__, -std::numeric_limits<float>::quiet_NaN(), " NAN"},
};

TEST(NumberText, TextsOfChosenValues) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(format_number(c.value), c.text);
  }
}

TEST(NumberText, WorksWhileAnErrorIsPending) {
  testing_support::LayerFixture layer;
  platform::post_runtime_error(platform::kIllegalFunctionCall);
  EXPECT_EQ(format_number(6.0f), " 6");
}

// Property over random bit patterns: the text reads back as the value rounded to 7 significant
// digits, starts with the sign, and stays short.
TEST(NumberText, RandomFloatsReadBackAsTheirSevenDigitRounding) {
  std::mt19937 generator(20240531u);
  for (int i = 0; i < 300000; ++i) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(generator()));
    const std::string text = format_number(value);
    ASSERT_LE(text.size(), 13u) << text;
    if (!std::isfinite(value) || value == 0.0f) continue;

    char rounded[32];
    std::snprintf(rounded, sizeof rounded, "%.6E", static_cast<double>(value));
    const double want = std::strtod(rounded, nullptr);
    char* end = nullptr;
    const double got = std::strtod(text.c_str(), &end);
    ASSERT_EQ(*end, '\0') << text;
    ASSERT_EQ(got, want) << "value " << rounded << " text " << text;
    ASSERT_EQ(text[0], value < 0 ? '-' : ' ') << text;
  }
}

}  // namespace
