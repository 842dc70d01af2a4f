// The layer's shared state: the words through which the program thread, the window thread, the
// main-loop thread and the timer-event thread meet (the lifecycle of the run, the pending event and
// error, the screen-change handshake, the main-loop thread's sleep), the window settings the
// program asks for, and apart from them the program thread's own bookkeeping (program_thread). It
// lives in one structure so that one call puts all of it back; code names each word as a member of
// layer_state.
//
// Each shared word is an atomic that the other threads look at with no lock; only the title is
// handed over under one. Some words have one writer, some several (besides reset_layer_state,
// between runs):
// - the lifecycle word: the verbs, on whichever thread calls them (verbs.h): the window thread
//   (keys, the close button, the close after its window was destroyed from outside, the critical
//   error's box), the main-loop thread (the stop, the end of the process), the program thread (the
//   end of the run, its reports, its park; its key presses in a headless run), the headless
//   runner's thread (the key presses typed ahead, before the program thread starts) and the
//   timer-event thread (its end);
// - event_pending: set by a pause (the window thread), a stop (the main-loop thread) and a runtime
//   error (the program thread); cleared by the program thread at its statement boundary;
// - pending_error and error_line: the program thread;
// - critical_error: raise_critical_error, on the thread that raised it; the first one counts;
// - screen_change_request: the program thread from none to requested and from granted to none,
//   the main-loop thread from requested to granted;
// - display_attached: the window thread, before the program thread starts;
// - main_loop_sleep: the main-loop thread announces its sleep, and a thread whose change wakes it
//   sets it back to awake (wake_for, kWaitBegun excepted);
// - scaling and the title: the program thread.
//
// Stores that publish work use release, loads that act on it use acquire; the lifecycle word,
// event_pending's stores that announce it and the statement boundary's clear are sequentially
// consistent (see process_events). Code outside core/ writes these words only through named
// functions, which keep the order of the stores and wake whoever sleeps on them (thread_wakeups.h):
// the verbs (verbs.h), the window settings (window_settings.h), the screen-change handshake
// (screen.h), the main-loop thread's announced sleep (thread_wakeups.h) and the runtime errors
// (runtime_errors.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/lifecycle.h"

namespace platform {

enum class Scaling : int32_t { kNone = 0, kStretch = 1, kSmooth = 2 };

// The window title, handed whole from the program thread to the window thread under a lock. Not
// std::atomic<std::shared_ptr>: the standard library's version ends a load by releasing its inner
// lock with relaxed order, so the next store is not ordered after that load's read, and the
// thread checker reports the race.
class TitleSlot {
 public:
  std::shared_ptr<const std::string> load() const {
    const std::lock_guard lock(mutex_);
    return title_;
  }
  void store(std::shared_ptr<const std::string> title) {
    const std::lock_guard lock(mutex_);
    title_ = std::move(title);
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const std::string> title_;
};

// The screen-change handshake's word (see replace_screen in screen.h).
enum class ScreenChange : int32_t {
  kNone = 0,       // the main-loop thread converts the screen as it likes
  kRequested = 1,  // the program thread is about to replace the screen image
  kGranted = 2,    // the main-loop thread has stopped converting: the image may go
};

// The main-loop thread's sleep as the other threads see it (the table in thread_wakeups.h).
enum class MainLoopSleep : uint8_t {
  kAwake,       // looking for work, or woken: nobody need wake it
  kUntilWoken,  // announced before a look; asleep after it with nothing left to do
  kUntilDue,    // asleep until a put-off conversion falls due; screen changes need not wake it
};

struct LayerState {
  // The lifecycle of the run (lifecycle.h), packed. Only the verbs move it (verbs.h).
  std::atomic<uint32_t> lifecycle{pack(Lifecycle{})};
  // Set when something needs the program thread's attention at its next statement boundary: a
  // runtime error, a pause, or a stop request.
  std::atomic<bool> event_pending{false};
  // 0, or the number of the runtime error raised in the current statement and not yet reported.
  std::atomic<int32_t> pending_error{0};
  // The line number that the error report shows.
  std::atomic<int32_t> error_line{0};
  // 0, or the number of the critical error that ends the process: the thread that raised it is
  // parked, and the host thread (thread_wakeups.h) shows its box and ends the process.
  std::atomic<int32_t> critical_error{0};

  // The screen-change handshake (see replace_screen in screen.h).
  std::atomic<ScreenChange> screen_change_request{ScreenChange::kNone};
  std::atomic<bool> display_attached{false};
  // Announced by the main-loop thread before it looks for work; the first change after that which
  // ends its sleep wakes it (thread_wakeups.h).
  std::atomic<MainLoopSleep> main_loop_sleep{MainLoopSleep::kAwake};

  // What the program asks of the window beyond its pixels (see window_settings.h). The title is
  // null when the program set none, and is replaced whole, so a reader never sees half of one.
  std::atomic<Scaling> scaling{Scaling::kNone};
  TitleSlot window_title;

  // What only the program thread reads and writes (and the tests and the headless runner between
  // runs), kept here so that one reset puts it back with the rest.
  struct ProgramThreadOnly {
    // The line number of the statement the program thread is running, set before each statement.
    int32_t current_line = 0;
    // Counts the statements that began on a line other than the one before them. Two key polls
    // with the same count ran nothing in between but the statements of one line: a tight polling
    // loop.
    uint64_t line_changes = 0;
    // line_changes at the last key poll that found the queue empty (none yet: all ones).
    uint64_t line_changes_at_empty_poll = ~uint64_t{0};
  } program_thread;
};

// The one state of the process.
inline LayerState layer_state;

// The lifecycle as it stands now, and the named questions of it.
inline Lifecycle lifecycle_now() {
  return unpack(layer_state.lifecycle.load(std::memory_order_seq_cst));
}
// Set by the Pause key; the next key press clears it.
inline bool pause_requested() {
  return lifecycle_now().pause_requested;
}
// A close asked (the end of the run, No in an error report, Ctrl+Break, the window's close
// button, the main window destroyed from outside) that the main-loop thread has not yet answered
// with the stop.
inline bool close_requested() {
  return close_requested(lifecycle_now());
}
// The program is to stop (and, later, the process to end).
inline bool stop_requested() {
  return stop_requested(lifecycle_now());
}
// The end of the process in order (exit code 0) has been asked for; the host thread ends it.
inline bool process_end_requested() {
  return process_end_requested(lifecycle_now());
}

// The threads that must be finished before the process may end, as exit_acknowledged tells them:
// one bit each (acknowledge_exit in verbs.h records them as lifecycle events).
inline constexpr uint32_t kProgramThreadParked = 1u << 0;
inline constexpr uint32_t kTimerThreadEnded = 1u << 1;
inline uint32_t exit_acknowledged() {
  const Lifecycle state = lifecycle_now();
  return (state.program == ProgramState::kParked ? kProgramThreadParked : 0u) |
         (state.timer_ended ? kTimerThreadEnded : 0u);
}

// Records the line of the statement that starts now.
inline void begin_statement_line(int32_t line) {
  if (line != layer_state.program_thread.current_line) {
    layer_state.program_thread.current_line = line;
    ++layer_state.program_thread.line_changes;
  }
}

// Puts the whole state back to its start values, by building it afresh in place. For tests and
// the headless runner between runs: no other thread of the layer may run meanwhile.
void reset_layer_state();

// Puts the whole layer back to its start for a new run: the state above, an empty key queue and
// the start-up text screen. Under the same condition as reset_layer_state.
void reset_layer();

}  // namespace platform
