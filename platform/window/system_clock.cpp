// The real clock: std::chrono::steady_clock read against a start point taken while the process
// starts up (static initialisation, before main), or moved to the next wall-clock second by
// align_clock_to_next_second.
#include "platform/window/system_clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform::window {
namespace {

using Clock = std::chrono::steady_clock;

// The start point in the clock's ticks. Atomic, because it is moved once after the process has
// started; relaxed, because that happens before the layer's threads start, and starting a thread
// orders everything before it.
std::atomic<Clock::rep> start_ticks{Clock::now().time_since_epoch().count()};

}  // namespace

void align_clock_to_next_second() {
  const auto now = std::chrono::system_clock::now();
  const auto next_second = std::chrono::ceil<std::chrono::seconds>(now);
  std::this_thread::sleep_until(next_second);
  start_ticks.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

int64_t system_clock_ms() {
  const Clock::time_point start{Clock::duration{start_ticks.load(std::memory_order_relaxed)}};
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

void system_sleep_ms(int64_t milliseconds) {
  if (milliseconds <= 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform::window
