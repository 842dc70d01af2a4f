// The numeric model of the program: expressions are evaluated in extended precision (the x87
// 80-bit format, a 64-bit significand) and every stored result is rounded once to a 32-bit float.
// This file holds the conversions that the statements apply to such values: to a 32-bit or
// 64-bit float, to a whole number for an index, colour, text position or view-port corner, the
// 16-bit rounding of values stored as whole numbers, and floor.
#pragma once

#include <cmath>
#include <cstdint>

namespace winding {

// The width in which every expression of the program is evaluated.
using Extended = long double;

// Rounds an extended value once to a 32-bit float (the width of every variable).
inline float to_single(Extended value) {
  return static_cast<float>(value);
}
// Rounds an extended value once to a 64-bit float (loop bounds, circle arguments, floor).
inline double to_double(Extended value) {
  return static_cast<double>(value);
}

// Rounds an extended value that fits to a 64-bit integer in the current rounding mode. On x86-64
// this is llrintl's own instruction, written here so that the millions of array reads of a run
// pay no call.
inline int64_t round_in_current_mode(Extended value) {
#if defined(__x86_64__)
  int64_t result;
  __asm__("fistpll %0" : "=m"(result) : "t"(value) : "st");
  return result;
#else
  return static_cast<int64_t>(std::llrint(value));
#endif
}

// Rounds half to even to a 64-bit integer. An infinity, a NaN or a value beyond the 64-bit range
// gives 0.
inline int64_t round_to_int64(Extended value) {
  // In round-to-nearest these are exactly the values whose rounding fits in 64 bits: above
  // 2^63 - 1 the next extended value is 2^63 - 0.5, which rounds to 2^63, and no extended value
  // lies between -2^63 and the next one below, -2^63 - 1. Whatever the rounding mode, the
  // conversion never meets a value it cannot convert; an infinity or a NaN fails the check too.
  constexpr Extended kLowest = -0x1p63L;
  constexpr Extended kHighest = 0x1p63L - 1.0L;
  if (!(value >= kLowest && value <= kHighest)) return 0;
  // Half to even on the program thread, which sets that mode at its start, and on every other
  // thread, where it is the default.
  return round_in_current_mode(value);
}

// The whole number that an operation receives for an index, a colour, a text row or column or a
// view-port corner: round_to_int64, of which the low 32 bits are taken as a signed number.
inline int32_t round_to_int32(Extended value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(round_to_int64(value))));
}

// The same whole number as an unsigned colour argument.
inline uint32_t round_to_colour(Extended value) {
  return static_cast<uint32_t>(round_to_int32(value));
}

// The 16-bit rounding of a value stored as a whole number: rounds half to even when
// -32768.5 <= value < 32767.5; otherwise (a NaN included) raises error 6 "Overflow" and gives 0.
float round_to_int16(double value);

// Floor of the value rounded to a 64-bit float first.
double floor64(Extended value);

}  // namespace winding
