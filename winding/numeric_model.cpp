// Conversions of the numeric model: the 16-bit rounding with its overflow error, and floor.
#include "winding/numeric_model.h"

#include <cmath>

#include "platform/core/runtime_errors.h"

namespace winding {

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
