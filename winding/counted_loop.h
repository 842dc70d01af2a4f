// The counted loop of the program. Start, bound and step are fixed on entry as 64-bit floats;
// before each pass the 32-bit loop variable takes the current value and the loop ends when that
// value exceeds the bound; otherwise the head's statement boundary is passed and the body runs.
// After the body the current value is the loop variable (with any change the body made) plus the
// step.
//
// A bound that the loop can never pass would hang the program: a NaN (no value exceeds it) or,
// with step 1, a bound of 16777217 or more (a 32-bit variable stops at 16777216). Such a loop runs
// no pass at all.
#pragma once

#include <cstdint>

#include "winding/numeric_model.h"
#include "winding/single.h"

namespace winding {

// The line of a loop's head. Built first in the loop's braced initialiser, so the line is
// recorded before the start and bound are evaluated.
struct LoopHead {
  explicit LoopHead(int32_t head_line);
  int32_t line;
};

class CountedLoop {
 public:
  CountedLoop(LoopHead head, Single& variable, Extended start, Extended bound);

  // Sets the variable to the current value and tells whether a pass runs; passes the head's
  // boundary when it does.
  bool next_pass();
  // Moves the current value on by the step, from the variable as the body left it.
  void advance();

 private:
  int32_t line_;
  Single& variable_;
  double current_;
  double bound_;
  bool unreachable_;
};

}  // namespace winding
