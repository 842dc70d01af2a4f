// Conversions of the numeric model: whole-number rounding, the 16-bit rounding with its overflow
// error, and floor.
#include "winding/numeric_model.h"

#include <cmath>

#include "platform/core/runtime_errors.h"

namespace winding {

int64_t round_to_int64(Extended value) {
  // nearbyint rounds in the current mode, which the program thread keeps at nearest-even.
  const Extended rounded = std::nearbyint(value);
  constexpr Extended kTwoTo63 = 9223372036854775808.0L;
  if (!std::isfinite(rounded) || rounded < -kTwoTo63 || rounded >= kTwoTo63) return 0;
  return static_cast<int64_t>(rounded);
}

int32_t round_to_int32(Extended value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(round_to_int64(value))));
}

float round_to_int16(double value) {
  if (!(value >= -32768.5 && value < 32767.5)) {
    platform::post_runtime_error(platform::kOverflow);
    return 0.0f;
  }
  return static_cast<float>(std::nearbyint(value));
}

double floor64(Extended value) {
  return std::floor(to_double(value));
}

}  // namespace winding
