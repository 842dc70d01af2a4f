// The layer's verbs: what the window, the main loop, the headless host and the tests ask of the
// program thread and of each other. The verbs alone move the lifecycle word (lifecycle.h), each by
// one event; a verb that needs the program thread's attention then sets event_pending, and every
// verb wakes whoever the table of wake-ups (thread_wakeups.h) says sleeps on what it changed.
// Verbs never block, so any thread may call them, save press_key: the key queue's writer calls it,
// one thread at a time (key_queue.h). Only raise_critical_error keeps its caller for good. (The
// sleeps themselves, wait_for_stop among them, are in thread_wakeups.h.)
#pragma once

#include <cstdint>

#include "platform/core/key_queue.h"
#include "platform/core/lifecycle.h"

namespace platform {

// Moves the lifecycle word by event (next() in lifecycle.h) and returns the state before it. The
// named verbs below are the ones to call; this is their common step.
Lifecycle apply_lifecycle_event(LifecycleEvent event);

// The Pause key: the pause bit, then event_pending. The program thread holds at its next
// statement boundary (or timed-wait slice) until the next key press.
void request_pause();

// A key press: when a pause is requested it ends the pause and is used up by it; otherwise the
// pair enters the key queue (and is dropped when the queue is full). Returns true when queued.
// Only the key queue's writer calls it, one thread at a time (key_queue.h): the window thread, or
// in a headless run the runner's thread, which types the pending keys before the program thread
// starts, and the program thread after that.
bool press_key(KeyPair pair);

// Ctrl+Break, the end of the run, No in an error report, the window's close button and the main
// window destroyed from outside: the close. The main-loop thread answers it with the stop.
void request_close();

// The stop, then event_pending. The program thread parks at its next statement boundary,
// timed-wait slice, numeric input or end-prompt poll, or, waiting in an error report, once the
// report is answered No (the window thread answers every report No once the stop is decided; in
// a headless run the program thread answers its reports itself, from the script); the timer-event
// thread ends.
void request_stop();

// The program thread opens an error report, and Yes lets it go on.
void enter_report();
void leave_report();

// A thread of the layer has finished: LifecycleEvent::kProgramParked or kTimerEnded.
void acknowledge_exit(LifecycleEvent finished);

// Asks for the end of the process, in order (exit code 0). The host thread (thread_wakeups.h) ends
// the process.
void request_process_end();

// The critical errors that end the process, with the box each shows.
inline constexpr int32_t kCriticalOutOfMemoryFirstCopy = 16;
inline constexpr int32_t kCriticalOutOfMemorySecondCopy = 17;

// Records a critical error (the first one counts), wakes the host thread (thread_wakeups.h), which
// shows its box and ends the process, and parks the calling thread for good. Async-signal-safe.
[[noreturn]] void raise_critical_error(int32_t error_number) noexcept;
// The critical error raised, or 0.
int32_t raised_critical_error();

}  // namespace platform
