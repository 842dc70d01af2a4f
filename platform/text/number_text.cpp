// The number text of a 32-bit float. The digits are chosen first (the runtime library's "% .6E"
// conversion rounds to 7 significant digits) and laid out second: fixed notation while at most 7
// digits stand before and after the point, E notation otherwise.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/text/text_services.h"

namespace platform {

namespace {

constexpr int32_t kSignificantDigits = 7;
constexpr int32_t kMostIntegerDigitsExponent = 6;  // 9999999 has exponent 6
constexpr int32_t kLeastFixedPosition = -8;        // e - n; .0000001 has e = -7, n = 1

// 7 significant digits d1..d7 of |x| (d1 not 0) and the decimal exponent: |x| ~ d1.d2..d7 E
// exponent.
struct Digits {
  char digits[kSignificantDigits];
  int32_t exponent;
  int32_t count;  // digits without the trailing zeros, 1 to 7
};

// The texts of the values that carry no digits: zero of either sign, the infinities and NaN.
std::optional<Text> special_number_text(float value) {
  if (value == 0.0f) return Text(" 0");
  if (std::isnan(value)) return Text(" NAN");
  if (std::isinf(value)) return Text(value < 0 ? "-INF" : " INF");
  return std::nullopt;
}

Digits choose_digits(double magnitude) {
  // " d.ddddddE+xx": a blank for the sign, then the digits, then the exponent.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "% .6E", magnitude);
  Digits result{};
  result.digits[0] = buffer[1];
  for (int32_t i = 1; i < kSignificantDigits; ++i) result.digits[i] = buffer[2 + i];
  int exponent = 0;
  std::sscanf(buffer + 10, "%d", &exponent);
  result.exponent = exponent;
  result.count = kSignificantDigits;
  while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
  return result;
}

Text fixed_notation(double magnitude, const Digits& digits) {
  const int32_t decimals = std::max(0, digits.count - digits.exponent - 1);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(decimals), magnitude);
  Text text(buffer);
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return text;
}

Text e_notation(const Digits& digits) {
  Text text(1, digits.digits[0]);
  if (digits.count > 1) {
    text += '.';
    text.append(digits.digits + 1, static_cast<size_t>(digits.count - 1));
  }
  text += 'E';
  text += digits.exponent < 0 ? '-' : '+';
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "%02d", std::abs(static_cast<int>(digits.exponent)));
  text += exponent;
  return text;
}

}  // namespace

Text format_number(float value) {
  if (auto special = special_number_text(value)) return *special;
  const double magnitude = std::fabs(static_cast<double>(value));
  const Digits digits = choose_digits(magnitude);
  const bool fits_fixed = digits.exponent <= kMostIntegerDigitsExponent &&
                          digits.exponent - digits.count >= kLeastFixedPosition;
  const Text sign = value < 0 ? "-" : " ";
  return sign + (fits_fixed ? fixed_notation(magnitude, digits) : e_notation(digits));
}

}  // namespace platform
