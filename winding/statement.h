// The statement frame of the main routine: each statement records its line number before it runs
// and passes its statement boundary after it; counted loops and decisions pass the boundary of
// their head as the program's rules say. The macros keep every statement's line number visible in
// the routine:
//   STATEMENT(91, STORE(py, k - 1, ...));
//   FOR(224, i, 1, Zh + Zh - 2) { ... }
//   IF(231, condition) { ... } else { ... }
#pragma once

#include <cstdint>

#include "platform/core/layer_state.h"
#include "platform/core/runtime_errors.h"
#include "winding/counted_loop.h"

namespace winding {

// Records the line of the statement that starts now (the headless runner reports it where the
// program waits; key polling tells a tight loop by it).
inline void begin_statement(int32_t line) {
  platform::begin_statement_line(line);
}

// The statement boundary: one test of the pending-event flag; pause, stop and error reports are
// served only when it is set.
inline void pass_boundary(int32_t line) {
  if (platform::layer_state.event_pending.load(std::memory_order_acquire))
    platform::process_events(line);
}

// A decision runs its true branch when its condition holds and also when evaluating the condition
// raised an error; the boundary of its line is passed only then.
inline bool decision_taken(int32_t line, bool condition_holds) {
  if (!condition_holds && !platform::error_pending()) return false;
  pass_boundary(line);
  return true;
}

}  // namespace winding

#define STATEMENT(line, ...)          \
  do {                                \
    ::winding::begin_statement(line); \
    __VA_ARGS__;                      \
    ::winding::pass_boundary(line);   \
  } while (false)

// A jump target, or a statement that does nothing but pass its boundary.
#define JUMP_TARGET(line) STATEMENT(line, (void)0)

#define IF(line, ...)                   \
  if (::winding::begin_statement(line), \
      ::winding::decision_taken(line, static_cast<bool>(__VA_ARGS__)))

// Counted loop from start to bound, step 1; the variable is a Single of the program state.
#define FOR(line, variable, start, bound)                                                  \
  for (::winding::CountedLoop loop_at_##line{::winding::LoopHead{line}, variable, (start), \
                                             (bound)};                                     \
       loop_at_##line.next_pass(); loop_at_##line.advance())
