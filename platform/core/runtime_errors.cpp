// Raising runtime errors, the statement boundary that serves pauses, stops and error reports, and
// the texts of the reports.
#include "platform/core/runtime_errors.h"

#include <cstdlib>

#include "platform/core/host.h"
#include "platform/core/verbs.h"

namespace platform {

std::string error_description(int32_t error_number) {
  switch (error_number) {
    case kIllegalFunctionCall:
      return "Illegal function call";
    case kOverflow:
      return "Overflow";
    case kSubscriptOutOfRange:
      return "Subscript out of range";
    case kDivisionByZero:
      return "Division by zero";
    default:
      return "Unprintable error";
  }
}

void post_runtime_error(int32_t error_number) {
  if (error_number == kDivisionByZero) raise_critical_error(error_number);
  if (layer_state.pending_error.load(std::memory_order_relaxed) != 0)
    return;  // only the first one counts
  layer_state.pending_error.store(error_number, std::memory_order_relaxed);
  layer_state.event_pending.store(true, std::memory_order_release);
}

void process_events(int32_t line_number) {
  // The clear and the read of the lifecycle after it are sequentially consistent, as are the
  // requests' moves of the word and their stores to event_pending (verbs.cpp): a request that the
  // read misses then sets event_pending after this clear, so the next boundary serves it. With
  // weaker orders both sides' stores could wait in store buffers while the loads run, and the
  // request would be skipped until some other event.
  layer_state.event_pending.store(false, std::memory_order_seq_cst);
  for (BoundaryAction action;
       (action = boundary_action(lifecycle_now())) != BoundaryAction::kGoOn;) {
    if (action == BoundaryAction::kPark) end_program_thread();
    host().sleep_ms(10);  // held by a pause until the key that ends it
  }
  if (layer_state.pending_error.load(std::memory_order_relaxed) != 0) {
    layer_state.error_line.store(line_number, std::memory_order_relaxed);
    report_runtime_error();
  }
}

void report_runtime_error() {
  ErrorReport report;
  report.error_number = layer_state.pending_error.load(std::memory_order_relaxed);
  report.line_number = layer_state.error_line.load(std::memory_order_relaxed);
  report.caption = "Unhandled Error #" + std::to_string(report.error_number);
  report.text = "Line:" + std::to_string(report.line_number) + "\n" +
                error_description(report.error_number) + "\nContinue?";
  enter_report();
  if (host().ask_continue(report)) {
    leave_report();
    layer_state.pending_error.store(0, std::memory_order_relaxed);
    return;
  }
  request_close();
  end_program_thread();
}

CriticalErrorBox critical_error_box(int32_t error_number) {
  if (error_number == kDivisionByZero) return {"Critical Error", error_description(error_number)};
  return {"Critical Error #" + std::to_string(error_number), "Out of memory"};
}

void end_program_thread() {
  acknowledge_exit(LifecycleEvent::kProgramParked);
  host().park_program_thread();
  std::abort();  // a host's park never returns
}

void on_fpe_signal(int /*signal_number*/) {
  raise_critical_error(kDivisionByZero);
}

}  // namespace platform
