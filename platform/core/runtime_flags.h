// The flags through which the program thread, the window thread, the main-loop thread and the
// timer-event thread meet. Each is an atomic word: one thread sets it and another polls it, with no
// lock. Stores that publish work use release, loads that act on it use acquire.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// Set when something needs the program thread's attention at its next statement boundary: a
// runtime error, a pause, or a stop request.
inline std::atomic<int32_t> event_pending{0};
// 0, or the number of the runtime error raised in the current statement and not yet reported.
inline std::atomic<int32_t> pending_error{0};
// The line number that the error report shows.
inline std::atomic<int32_t> error_line{0};
// Set by the Pause key; the next key press clears it.
inline std::atomic<int32_t> pause_requested{0};
// Set at the end of the run, by No in an error report and by Ctrl+Break; the main-loop thread
// answers it (and the window's close button) by setting stop_requested.
inline std::atomic<int32_t> close_requested{0};
// Set by the main-loop thread, together with event_pending, when the program is to stop.
inline std::atomic<int32_t> stop_requested{0};
// One bit per thread that must be finished before the process may end.
inline std::atomic<uint32_t> exit_acknowledged{0};
inline constexpr uint32_t kProgramThreadParked = 1u << 0;
inline constexpr uint32_t kTimerThreadEnded = 1u << 1;

// The line number of the statement the program thread is running. Written only by the program
// thread (before each statement), read only by code that runs on it (the headless host uses it to
// tell where the program waits for a key).
inline int32_t current_line = 0;

// Puts every flag back to its start value (for tests that run the program more than once).
void reset_runtime_flags();

}  // namespace platform
