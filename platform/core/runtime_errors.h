// Runtime errors and the statement boundary: raising an error records the first error of a
// statement; the boundary after the statement serves a pause, a stop or the error report.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/layer_state.h"

namespace platform {

inline constexpr int32_t kIllegalFunctionCall = 5;
inline constexpr int32_t kOverflow = 6;
inline constexpr int32_t kSubscriptOutOfRange = 9;
inline constexpr int32_t kDivisionByZero = 11;  // critical: ends the process

// The description the report shows for an error number ("Illegal function call", ...).
std::string error_description(int32_t error_number);

// Records error_number as the statement's error unless one is already pending: pending_error,
// then event_pending. A critical error ends the process instead (raise_critical_error).
void post_runtime_error(int32_t error_number);

// True while an error of the current statement waits for its report: the layer's operations then
// do nothing.
inline bool error_pending() {
  return layer_state.pending_error.load(std::memory_order_relaxed) != 0;
}

// The statement boundary, run after a statement when event_pending is set: parks while paused,
// ends the thread on a stop request, then reports a pending error with line_number.
void process_events(int32_t line_number);

// Shows the report for pending_error at error_line. Returns after Yes; after No it requests the
// close and parks the program thread.
void report_runtime_error();

// The box of a critical error: the single button OK, this caption and this text.
struct CriticalErrorBox {
  std::string caption;
  std::string text;
};
CriticalErrorBox critical_error_box(int32_t error_number);

// Marks the program thread as finished and parks it for good.
[[noreturn]] void end_program_thread();

// The arithmetic-fault signal handler: raises the critical error 11 and parks the faulting thread.
[[noreturn]] void on_fpe_signal(int signal_number);

}  // namespace platform
