// A numeric variable of the program: a 32-bit float that takes part in expressions only as an
// extended-precision value. Because its one conversion yields an Extended, every operator applied
// to such variables (and to the constants beside them) evaluates in extended precision, in the
// operand order written; assigning an extended value rounds it once to 32 bits.
#pragma once

#include "winding/numeric_model.h"

namespace winding {

class Single {
 public:
  Single() = default;
  explicit Single(float value) : value_(value) {}

  // Stores a result: rounded once to the nearest 32-bit float, ties to even. Copying a Single
  // into another copies its 32 bits unchanged.
  Single& operator=(Extended value) {
    value_ = to_single(value);
    return *this;
  }

  operator Extended() const { return value_; }

  float value() const { return value_; }
  // The 32-bit storage itself, for the line editor that writes the entered number.
  float& storage() { return value_; }

 private:
  float value_ = 0.0f;
};

}  // namespace winding
