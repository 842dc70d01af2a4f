// The fixed arrays of the program: 1001 32-bit floats with the indices 0 to 1000. An index is an
// extended value rounded half to even; one outside the range raises error 9 "Subscript out of
// range". A read through it yields element 0; a store through it is skipped whole.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/runtime_errors.h"
#include "winding/numeric_model.h"
#include "winding/single.h"

namespace winding {

inline constexpr int32_t kArrayCount = 1001;

// Accepts 0 to count - 1 (compared unsigned, so a negative index fails); otherwise raises error 9
// and gives the index 0.
int32_t array_index_check(int32_t index, int32_t count);

class ProgramArray {
 public:
  // Reads the element at the rounded index; element 0 when the index fails its check.
  Single operator()(Extended index) const {
    return elements_[static_cast<size_t>(array_index_check(round_to_int32(index), kArrayCount))];
  }

  // Stores value() at the rounded index. The index is checked first; when an error of the
  // statement is pending then (from this check or earlier), value() is not evaluated and nothing
  // is stored.
  template <typename ValueFunction>
  void store(Extended index, ValueFunction value) {
    const int32_t checked = array_index_check(round_to_int32(index), kArrayCount);
    if (platform::error_pending()) return;
    elements_[static_cast<size_t>(checked)] = value();
  }

  // The element as stored, for tests.
  float at(int32_t index) const { return elements_[static_cast<size_t>(index)].value(); }

  void clear() { elements_.fill(Single{}); }

 private:
  std::array<Single, kArrayCount> elements_{};
};

}  // namespace winding

// array(index) = value, as one store: the value is an expression that is evaluated only when the
// index passed its check.
#define STORE(array, index, ...) \
  (array).store((index), [&]() -> ::winding::Extended { return (__VA_ARGS__); })
