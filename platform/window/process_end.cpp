// The end request: one atomic word, -1 while nobody asked.
#include "platform/window/process_end.h"

#include <atomic>

#include "platform/core/wake_signal.h"

namespace platform::window {
namespace {
std::atomic<int> end_code{-1};
}  // namespace

void request_process_end(int exit_code) {
  int expected = -1;
  end_code.compare_exchange_strong(expected, exit_code, std::memory_order_acq_rel);
  host_thread_wake().notify();
}

std::optional<int> requested_process_end() {
  const int code = end_code.load(std::memory_order_acquire);
  if (code < 0) return std::nullopt;
  return code;
}

}  // namespace platform::window
