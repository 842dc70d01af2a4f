// The seam between the screen-and-input layer and whatever hosts the program: the real window
// application, the headless runner, or a test. The layer reaches the clock, sleeps, dialogs and the
// end of the program thread only through the installed Host, so every rule above it runs with a
// virtual clock and scripted answers in tests.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A runtime-error report as the user sees it.
struct ErrorReport {
  int32_t error_number = 0;
  int32_t line_number = 0;
  std::string caption;  // "Unhandled Error #5"
  std::string text;     // "Line:231\nIllegal function call\nContinue?"
};

class Host {
 public:
  virtual ~Host() = default;

  // Milliseconds since the host's clock started (the window's at a whole wall-clock second, the
  // headless runner's at 0); never goes back.
  virtual int64_t now_ms() = 0;
  // Sleeps the calling thread; 0 only yields the processor.
  virtual void sleep_ms(int64_t milliseconds) = 0;

  // Shows the system-modal Yes/No report and waits for the answer: true for Yes.
  virtual bool ask_continue(const ErrorReport& report) = 0;

  // Parks the program thread for good. The caller has already acknowledged its exit.
  [[noreturn]] virtual void park_program_thread() = 0;

  // Called on the program thread each time it looks for a key while it waits for one (the line
  // editor, the end statement). The headless runner types its scripted keys from here.
  virtual void waiting_for_key() {}
  // Called on the program thread before every key poll, so a scripted host can top up the queue.
  virtual void before_key_poll() {}
  // Called on the program thread when a key poll in a tight polling loop found the queue empty:
  // waits until a key, a pause, a close or a stop comes (any of them since the last poll ends it
  // at once). The program waits for a key here, so the headless runner treats it as idle.
  virtual void idle_key_wait() {}

  // True when nothing can reach the program thread while it sleeps: no key, pause, close or stop
  // arrives from elsewhere, and nothing is typed until the program thread polls for a key. A
  // timed wait then has nothing to serve between its slices and sleeps through them at once.
  virtual bool nothing_arrives_while_sleeping() { return false; }
};

// The host in force. Installed once before the program thread starts.
Host& host();
void install_host(Host* new_host);

}  // namespace platform
