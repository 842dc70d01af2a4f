// The Host of the windowed program: the real monotonic clock and sleeps, message boxes served by
// the window thread through the dialog slot, a tight key-polling loop that sleeps on the program
// thread's wake-up call, and a parked program thread that sleeps for good. Each of these waits
// tells the main-loop thread that the screen stands still (program_waits.h).
#pragma once

#include "platform/core/host.h"

namespace platform::window {

class WindowHost final : public Host {
 public:
  int64_t now_ms() override;
  void sleep_ms(int64_t milliseconds) override;
  bool ask_continue(const ErrorReport& report) override;
  [[noreturn]] void park_program_thread() override;
  void idle_key_wait() override;
};

}  // namespace platform::window
