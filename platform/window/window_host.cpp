// The windowed program's host.
#include "platform/window/window_host.h"

#include <chrono>
#include <thread>

#include "platform/core/thread_wakeups.h"
#include "platform/window/dialog_slot.h"
#include "platform/window/program_waits.h"
#include "platform/window/system_clock.h"

namespace platform::window {
namespace {

[[noreturn]] void sleep_for_good() {
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

int64_t WindowHost::now_ms() {
  return system_clock_ms();
}

// Every wait of the program thread is announced to the main-loop thread, which converts the
// screen then (see program_waits.h). A zero-length sleep only yields: the program goes on drawing.
void WindowHost::sleep_ms(int64_t milliseconds) {
  if (milliseconds <= 0) {
    system_sleep_ms(milliseconds);
    return;
  }
  const ScopedProgramWait waiting;
  system_sleep_ms(milliseconds);
}

bool WindowHost::ask_continue(const ErrorReport& report) {
  const ScopedProgramWait waiting;
  return dialog_slot().ask(DialogRequest{DialogButtons::kYesNo, report.caption, report.text});
}

// The caller has acknowledged its exit already, so nothing waits for this thread to wake again:
// the process ends around it. The screen as it stands is final.
void WindowHost::park_program_thread() {
  program_waits().begin_wait();
  sleep_for_good();
}

// Every event that can end or serve the wait (a key, a pause, a close, a stop) notifies the
// program thread's wake-up call, and a notification that comes before the wait makes it return
// at once: so the wait needs no bound and the program thread sleeps until one of them comes.
void WindowHost::idle_key_wait() {
  const ScopedProgramWait waiting;
  program_thread_wake().wait_ms(-1);
}

}  // namespace platform::window
