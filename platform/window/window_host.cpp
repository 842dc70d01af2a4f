// The windowed program's host.
#include "platform/window/window_host.h"

#include <chrono>
#include <thread>

#include "platform/core/wake_signal.h"
#include "platform/window/dialog_slot.h"
#include "platform/window/system_clock.h"

namespace platform::window {
namespace {

// Every event that matters to a polling loop (a key, a pause, a close, a stop) wakes the wait at
// once; the bound only keeps the loop a loop. A wake-up costs 30 to 60 us of processor time on a
// virtual machine, so 1 ms (about 850 wakes a second, 3.5 % of a core) would be far above the 2 %
// a waiting program may use; 3 ms keeps it near 1 %.
constexpr int kIdleKeyWaitMs = 3;

[[noreturn]] void sleep_for_good() {
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

int64_t WindowHost::now_ms() {
  return system_clock_ms();
}

void WindowHost::sleep_ms(int64_t milliseconds) {
  system_sleep_ms(milliseconds);
}

bool WindowHost::ask_continue(const ErrorReport& report) {
  return dialog_slot().ask(DialogRequest{DialogButtons::kYesNo, report.caption, report.text});
}

// The caller has acknowledged its exit already, so nothing waits for this thread to wake again:
// the process ends around it.
void WindowHost::park_program_thread() {
  sleep_for_good();
}

void WindowHost::idle_key_wait() {
  program_thread_wake().wait_ms(kIdleKeyWaitMs);
}

}  // namespace platform::window
