// The layer's threads, what each one sleeps on and what wakes it: the one table of wake-ups. A
// verb or hand-off that changes something names the change (Change below) and calls wake_for;
// whom that wakes follows from the table, not from the caller.
//
// The threads, one name each:
// - the window thread: the process's first thread. It runs freeglut's event loop (run_event_loop),
//   shows the frames and the message boxes and reads the keys.
// - the main-loop thread: answers a close with the stop and the screen-change request with its
//   grant, converts the screen into frames, and asks for the end of the process.
// - the program thread: runs the program's routine.
// - the timer-event thread: waits for the stop, then ends.
// Some code names a thread by the role it plays there; a role is not a fifth thread:
// - the host thread: whichever thread hosts the program, which is the window thread in the
//   windowed program and the runner's thread in a headless run. "Host" names it only where the
//   code serves both.
// - the display side: the main-loop thread as the screen sees it (screen.h), the one thread
//   besides the program thread that reads the shown screen and the one that grants the
//   screen-change request. A headless run has none.
// - the builder and the window side: the main-loop thread, which fills the display buffers, and
//   the window thread, which shows them, as the display buffer ring sees them
//   (display_buffer_ring.h).
//
// thread        sleeps on                                    woken by
// ------------  -------------------------------------------  -------------------------------------
// window        poll() on its two X connections and on       kFrameReady, kDialogAsked, kStop,
// (host)        host_thread_wake; at most 500 ms, should a   kProcessEnd, kCriticalError,
//               wake-up ever be missed                       kWindowSettings; X events
//               freeglut's wait for a new window's           that MapNotify; for a box also its
//               MapNotify, inside glutCreateWindow (the      DestroyNotify, which the hook hands
//               main window's and each box's)                freeglut as the MapNotify
//                                                            (window_creation.h). Nothing else:
//                                                            a wake-up call waits for poll()
//               host_thread_wake, for 2 s at most, after     kProcessEnd; kDialogAsked, whose
//               its window was destroyed from outside (not   report it answers No (any other
//               after a critical error)                      wake-up only makes it look again)
//               align_clock_to_next_second, up to 1 s at     nobody: no other thread runs yet
//               start-up, so the clock starts on a second
// headless      host_thread_wake, until the run has ended    the run's end (headless_host.cpp),
// runner (host) (wait_for_end)                               kCriticalError; kWindowSettings,
//                                                            which only makes it look again
//               program.join(), after the run's end (not     the program thread's end: it unwinds
//               after a critical error, whose thread it      from where the run ended
//               leaves parked)                               (RunEndedSignal), or its routine
//                                                            returned
// main-loop     main_loop_wake, announced in                 in both sleeps: kClose,
//               layer_state.main_loop_sleep:                 kExitAcknowledged,
//               - kUntilWoken, with no work left             kScreenChangeRequest;
//               - kUntilDue, until a put-off conversion      in kUntilWoken only: kScreenChanged;
//                 falls due (it knows of the change)         in kUntilDue: kWaitBegun, when the
//                                                            look that put the conversion off
//                                                            asked for it (see below)
// program       program_thread_wake, in a tight key wait     kKeyPressed, kPause, kClose, kStop
//               the screen-change word, in replace_screen    kScreenChangeGranted
//               the dialog slot's word, in a report          the window thread's answer
//                                                            (dialog_slot.h, its own hand-off)
//               10 ms sleeps while paused, the timed         nobody: it looks again after each
//               wait's 9 ms slices                           (the pause and the stop, in between)
//               the timed wait's last sleep, under 10 ms     nobody: the wait ends with it
//               the line editor's 10 ms polls                nobody: it looks for the stop and a
//                                                            key after each
//               the end prompt's 100 ms polls                nobody: it looks for the stop and a
//                                                            key after each
//               the park for good (WindowHost: one-hour      nobody: the process ends around it
//               sleeps, on and on)
// timer-event   the lifecycle word (wait_for_stop)           kStop
// any thread    pause() for good, in raise_critical_error:   nobody: the host thread shows the
//               the thread that raised it (the program       box and ends the process
//               thread, or whichever thread an arithmetic
//               fault caught)
//
// In a headless run the program thread's timed sleeps only move the virtual clock on, its key
// waits type the script or end the run, its reports take the scripted answer and its park unwinds
// it (headless_host.h): of its sleeps only a critical error's pause() is left.
//
// The main-loop thread announces its sleep before it looks for work, so a change either is seen by
// the look or finds the announcement and wakes it (one system call per announced sleep). A
// conversion put off (until the program thread waits, the 32 ms cadence or the 16 ms gap between
// two frames) keeps it announced as kUntilDue: a close, an exit acknowledgement or a screen-change
// request still ends that sleep at once, while the program thread's further drawing
// (kScreenChanged) does not, since the change is known already and waking for each one would make
// the thread spin. A look that put the conversion off until the program thread waits asked instead
// to be woken at that wait (wake_at_next_wait, program_waits.h), and the wait's start ends the
// kUntilDue sleep (kWaitBegun). kWaitBegun wakes without looking at the announcement: a wish that a
// look left standing (a look that ends in the end duty or the screen-change grant leaves the one
// before it as it was) can cut one later sleep of either kind short, at the cost of one more look.
#pragma once

#include <cstdint>

#include "platform/core/wake_signal.h"

namespace platform {

// What changed, as the wake-ups see it.
enum class Change : uint8_t {
  kKeyPressed,           // press_key
  kPause,                // request_pause
  kClose,                // request_close
  kStop,                 // request_stop
  kExitAcknowledged,     // acknowledge_exit: the program thread parked or the timer-event ended
  kProcessEnd,           // request_process_end
  kCriticalError,        // raise_critical_error (async-signal-safe)
  kScreenChanged,        // Screen::mark_changed: the pixels or the palette of the shown screen
  kScreenChangeRequest,  // replace_screen asks for the image, or gives it back
  kScreenChangeGranted,  // the main-loop thread let the image go
  kWaitBegun,            // the program thread began the wait a put-off conversion asked for
  kFrameReady,           // the main-loop thread published a frame
  kDialogAsked,          // the program thread asked for a message box
  kWindowSettings,       // the title or the scaling
};

// The sleepers a change wakes: the table above, as a value.
struct Sleepers {
  bool host = false;           // host_thread_wake
  bool main_loop = false;      // main_loop_wake, as its announced sleep allows
  bool program = false;        // program_thread_wake
  bool screen_change = false;  // the program thread blocked in replace_screen
  bool stop_waiters = false;   // threads blocked on the lifecycle word (wait_for_stop)

  friend bool operator==(const Sleepers&, const Sleepers&) = default;
};

constexpr Sleepers woken_by(Change change) {
  switch (change) {
    case Change::kKeyPressed:
    case Change::kPause:
      return {.program = true};
    case Change::kClose:
      return {.main_loop = true, .program = true};
    case Change::kStop:
      // The window thread closes any box the program thread waits in.
      return {.host = true, .program = true, .stop_waiters = true};
    case Change::kExitAcknowledged:
    case Change::kScreenChanged:
    case Change::kScreenChangeRequest:
    case Change::kWaitBegun:
      return {.main_loop = true};
    case Change::kScreenChangeGranted:
      return {.screen_change = true};
    case Change::kProcessEnd:
    case Change::kCriticalError:
    case Change::kFrameReady:
    case Change::kDialogAsked:
    case Change::kWindowSettings:
      return {.host = true};
  }
  return {};
}

// Wakes whoever the table says sleeps on change. Costs a system call only for a sleeper that may
// be asleep; async-signal-safe for kCriticalError.
void wake_for(Change change);

// The wake-up calls the sleepers block on (wake_signal.h). host_thread_wake is made on the program
// thread as it starts, at the latest (program_thread_entry), before the arithmetic-fault handler
// is installed, so the handler never constructs it.
WakeSignal& host_thread_wake();
WakeSignal& program_thread_wake();
WakeSignal& main_loop_wake();

// The main-loop thread's side of its sleep. Announces it before looking for work (kUntilWoken).
void announce_main_loop_sleep();
// After a look that left nothing to do: sleeps until woken.
void main_loop_sleep_until_woken();
// After a look that put a conversion off for left_ms: keeps the sleep announced as kUntilDue and
// sleeps until then or until woken. Returns at once when it was woken since the announcement.
void main_loop_sleep_until_due(int64_t left_ms);

// Blocks the calling thread until the stop is requested (the timer-event thread's sleep).
void wait_for_stop();

}  // namespace platform
