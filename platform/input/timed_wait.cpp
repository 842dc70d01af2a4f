// The timed wait: sleeps in 9 ms slices and serves pauses and stop requests between them, then
// ends with one sleep of less than 10 ms, so the wait lasts its length on the host's clock. On a
// host where nothing can arrive meanwhile, it sleeps through the slices at once.
#include <cmath>
#include <cstdint>

#include "platform/core/host.h"
#include "platform/core/layer_state.h"
#include "platform/core/runtime_errors.h"
#include "platform/input/input_services.h"

namespace platform {
namespace {
constexpr double kLongestWaitSeconds = 2147483.647;
constexpr int64_t kSliceMs = 9;
constexpr int64_t kFinalSleepBelowMs = 10;
}  // namespace

void delay_seconds(double seconds) {
  const int64_t start_ms = host().now_ms();
  if (error_pending()) return;
  // A NaN length is refused like any length outside the range.
  if (!(seconds >= 0.0 && seconds <= kLongestWaitSeconds)) {
    post_runtime_error(kIllegalFunctionCall);
    return;
  }
  const double target_ms = seconds * 1000.0;
  // When nothing can arrive between the slices, all but the last few of them only sleep: one
  // sleep covers those, and the last ones run as below, so the wait ends on the same millisecond.
  if (host().nothing_arrives_while_sleeping() &&
      !layer_state.event_pending.load(std::memory_order_acquire)) {
    const double skipped_slices = std::floor((target_ms - kFinalSleepBelowMs) / kSliceMs) - 1.0;
    if (skipped_slices > 0.0) host().sleep_ms(static_cast<int64_t>(skipped_slices) * kSliceMs);
  }
  for (;;) {
    const int64_t elapsed_ms = host().now_ms() - start_ms;
    if (static_cast<double>(elapsed_ms) >= target_ms) return;
    int64_t remaining_ms = static_cast<int64_t>(target_ms - static_cast<double>(elapsed_ms));
    if (remaining_ms < 1) remaining_ms = 1;
    if (remaining_ms < kFinalSleepBelowMs) {
      host().sleep_ms(remaining_ms);
      return;
    }
    host().sleep_ms(kSliceMs);
    process_events(0);  // a pause holds the wait here (and counts towards it); a stop ends it
  }
}

}  // namespace platform
