// The real clock: std::chrono::steady_clock read against a start point taken while the process
// starts up (static initialisation, before main).
#include "platform/input/system_clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {
const std::chrono::steady_clock::time_point process_start = std::chrono::steady_clock::now();
}  // namespace

int64_t system_clock_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               process_start)
      .count();
}

void system_sleep_ms(int64_t milliseconds) {
  if (milliseconds <= 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
