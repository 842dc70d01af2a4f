// Conversions of the numeric model: whole-number rounding, the 16-bit rounding with its overflow
// error, and floor.
#include "winding/numeric_model.h"

#include <cmath>

#include "platform/core/runtime_errors.h"

namespace winding {

int64_t round_to_int64(Extended value) {
  // In round-to-nearest these are exactly the values whose rounding fits in 64 bits: above
  // 2^63 - 1 the next extended value is 2^63 - 0.5, which rounds to 2^63, and no extended value
  // lies between -2^63 and the next one below, -2^63 - 1. Whatever the rounding mode, llrint never
  // meets a value it cannot convert; an infinity or a NaN fails the check too.
  constexpr Extended kLowest = -0x1p63L;
  constexpr Extended kHighest = 0x1p63L - 1.0L;
  if (!(value >= kLowest && value <= kHighest)) return 0;
  // llrint rounds in the current mode: half to even on the program thread, which sets that mode at
  // its start, and on every other thread, where it is the default.
  return static_cast<int64_t>(std::llrint(value));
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
