// The layer's verbs: what the window, the main loop, the headless host and the tests ask of the
// program thread and of each other. Each verb sets its flags in the order written beside it (the
// flag that says what happened first, then event_pending, which makes the program thread look),
// and then wakes whoever may sleep on them. Verbs never block, so any thread may call them; only
// raise_critical_error keeps its caller for good.
#pragma once

#include <cstdint>

#include "platform/core/key_queue.h"

namespace platform {

// The Pause key: pause_requested, then event_pending. The program thread holds at its next
// statement boundary (or timed-wait slice) until the next key press.
void request_pause();

// A key press: when a pause is requested it ends the pause and is used up by it; otherwise the
// pair enters the key queue (and is dropped when the queue is full). Returns true when queued.
bool press_key(KeyPair pair);

// Ctrl+Break, the end of the run and No in an error report: close_requested. The main-loop
// thread answers it with the stop.
void request_close();

// The window's close button: close_button_pressed. The main-loop thread answers it with the stop.
void press_close_button();

// The stop: stop_requested, then event_pending. The program thread parks at its next statement
// boundary, timed-wait slice, numeric input or end-prompt poll, or, waiting in an error report,
// once the thread that hosts it has answered the report No; the timer-event thread ends.
void request_stop();

// A thread of the layer has finished: sets its bit in exit_acknowledged (kProgramThreadParked,
// kTimerThreadEnded).
void acknowledge_exit(uint32_t thread_bit);

// Asks for the end of the process with exit_code; the first request wins. The thread that hosts
// the program ends the process.
void request_process_end(int32_t exit_code);
// The exit code asked for, or -1 while nobody asked.
int32_t requested_process_end_code();

// Wakes the main-loop thread if it announced that it sleeps. Call after changing anything it
// answers: the screen, the screen-change request word, the close flags, exit_acknowledged.
void wake_main_loop();

// The critical errors that end the process, with the box each shows.
inline constexpr int32_t kCriticalOutOfMemoryFirstCopy = 16;
inline constexpr int32_t kCriticalOutOfMemorySecondCopy = 17;

// Records a critical error (the first one counts), wakes the thread that hosts the program, which
// shows its box and ends the process, and parks the calling thread for good. Async-signal-safe.
[[noreturn]] void raise_critical_error(int32_t error_number) noexcept;
// The critical error raised, or 0.
int32_t raised_critical_error();

}  // namespace platform
