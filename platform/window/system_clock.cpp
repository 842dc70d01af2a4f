// The real clock: std::chrono::steady_clock read against a start point taken while the process
// starts up (static initialisation, before main), or moved to the next wall-clock second by
// align_clock_to_next_second.
#include "platform/window/system_clock.h"

#include <chrono>
#include <thread>

namespace platform::window {
namespace {
std::chrono::steady_clock::time_point process_start = std::chrono::steady_clock::now();
}  // namespace

void align_clock_to_next_second() {
  const auto now = std::chrono::system_clock::now();
  const auto next_second = std::chrono::ceil<std::chrono::seconds>(now);
  std::this_thread::sleep_until(next_second);
  process_start = std::chrono::steady_clock::now();
}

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

}  // namespace platform::window
