// The real clock and sleep for the windowed program's host: milliseconds on a monotonic clock
// counted from its start point (the start of the process, or the whole wall-clock second that
// align_clock_to_next_second waited for), and a sleep of the calling thread.
#pragma once

#include <cstdint>

namespace platform::window {

// Milliseconds since the clock's start point; never goes back.
int64_t system_clock_ms();

// Waits for the next whole wall-clock second and counts the milliseconds from there, so the
// program's time base starts on a second boundary (this can hold the start back by up to one
// second). Call once at start-up, before any other thread reads the clock.
void align_clock_to_next_second();

// Sleeps the calling thread for the given milliseconds; 0 (or less) only yields the processor.
void system_sleep_ms(int64_t milliseconds);

}  // namespace platform::window
