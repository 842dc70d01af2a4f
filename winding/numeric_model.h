// The numeric model of the program: expressions are evaluated in extended precision (the x87
// 80-bit format, a 64-bit significand) and every stored result is rounded once to a 32-bit float.
// This file holds the conversions that the statements apply to such values: to a 32-bit or
// 64-bit float, to a whole number for an index, colour, text position or view-port corner, the
// 16-bit rounding of values stored as whole numbers, and floor.
#pragma once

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

// Rounds half to even to a 64-bit integer. An infinity, a NaN or a value beyond the 64-bit range
// gives 0.
int64_t round_to_int64(Extended value);

// The whole number that an operation receives for an index, a colour, a text row or column or a
// view-port corner: round_to_int64, of which the low 32 bits are taken as a signed number.
int32_t round_to_int32(Extended value);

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
