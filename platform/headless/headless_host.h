// The host of a headless run: a virtual clock that every sleep advances at once, keys typed from a
// script (ahead from the start, and further texts each time the program waits for a key with
// nothing left to type), scripted answers to the error reports, and the end of the run when the
// program ends or waits for a key that no script will type. Every event is written as one line.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/host.h"

namespace headless {

struct Script {
  std::string typed_ahead;                   // keys (plain bytes), typed from the start
  std::vector<std::string> typed_when_idle;  // one text for each time the program is idle
  std::vector<bool> answers;                 // Yes (true) or No to the reports, in order
};

enum class RunEndKind {
  kRunning,          // not ended yet
  kIdle,             // waits for a key with nothing left to type; value: the line
  kExit,             // the program ended; value: the exit code of its process
  kRoutineReturned,  // the routine returned, which a program routine never does
};

struct RunEnd {
  RunEndKind kind = RunEndKind::kRunning;
  int32_t value = 0;
};

// "idle 52", "exit 0".
std::string event_line(const RunEnd& end);

// Thrown on the program thread to unwind it when the run ends; only run_headless catches it.
struct RunEndedSignal {};

class HeadlessHost final : public platform::Host {
 public:
  HeadlessHost(Script script, std::ostream& events);

  int64_t now_ms() override { return clock_ms_; }
  void sleep_ms(int64_t milliseconds) override;
  bool ask_continue(const platform::ErrorReport& report) override;
  [[noreturn]] void park_program_thread() override;
  void waiting_for_key() override;
  void before_key_poll() override;
  void idle_key_wait() override;
  // Nothing reaches the program while it sleeps in a headless run: typed-ahead keys enter the
  // queue only when the program polls for a key (room frees only when it takes one), idle texts
  // only when it waits for a key, reports only at its own statement boundaries, and no other
  // thread pauses or stops it. So its timed waits go to their end at once, unless turned off.
  bool nothing_arrives_while_sleeping() override { return sleep_through_waits_; }

  // Off: timed waits step through their slices one by one, as a window's do (for tests that
  // compare the two).
  void set_sleep_through_waits(bool on) { sleep_through_waits_ = on; }

  // Moves typed-ahead keys into the key queue as long as it has room; none is ever dropped.
  void type_pending_keys();
  // Records that the routine returned.
  void routine_returned();

  // The runner's side: sleeps on the host thread's wake-up call until the run has ended, and tells
  // how. A critical error ends the run as its box would end the process, with exit code 0.
  RunEnd wait_for_end();
  // True when the program thread stays parked for good instead of unwinding (a critical error).
  bool program_thread_blocked() const;

 private:
  // The program waits for a key: types the next idle text when everything typed so far has been
  // taken, or ends the run when no text is left.
  void serve_idle();
  [[noreturn]] void end_run(RunEnd end);
  void record_end(RunEnd end, bool blocked);

  // Used on the program thread only (and before it starts).
  int64_t clock_ms_ = 0;
  std::deque<char> pending_keys_;
  std::vector<std::string> idle_texts_;
  size_t next_idle_text_ = 0;
  bool sleep_through_waits_ = true;
  std::deque<bool> answers_;
  std::ostream& events_;

  // The hand-off of the end to the runner's thread, which host_thread_wake() wakes.
  mutable std::mutex end_mutex_;
  RunEnd end_;
  bool blocked_ = false;
};

}  // namespace headless
