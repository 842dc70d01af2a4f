// The counted loop: fixed bound, 32-bit loop variable, test before every pass.
#include "winding/counted_loop.h"

#include <cmath>

#include "winding/statement.h"

namespace winding {
namespace {
constexpr double kStep = 1.0;
// The first bound that a 32-bit variable stepping by 1 never exceeds: 16777216 + 1 rounds back to
// 16777216.
constexpr double kUnreachableBound = 16777217.0;
}  // namespace

LoopHead::LoopHead(int32_t head_line) : line(head_line) {
  begin_statement(head_line);
}

CountedLoop::CountedLoop(LoopHead head, Single& variable, Extended start, Extended bound)
    : line_(head.line),
      variable_(variable),
      current_(to_double(start)),
      bound_(to_double(bound)),
      unreachable_(std::isnan(bound_) || bound_ >= kUnreachableBound) {}

bool CountedLoop::next_pass() {
  begin_statement(line_);
  variable_ = current_;
  if (unreachable_ || current_ > bound_) return false;
  pass_boundary(line_);
  return true;
}

void CountedLoop::advance() {
  current_ = to_double(static_cast<Extended>(variable_) + kStep);
}

}  // namespace winding
