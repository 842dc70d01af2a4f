// The real clock and sleep for the windowed program's host: milliseconds on a monotonic clock
// counted from the start of the process, and a sleep of the calling thread.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the process started; never goes back.
int64_t system_clock_ms();

// Sleeps the calling thread for the given milliseconds; 0 (or less) only yields the processor.
void system_sleep_ms(int64_t milliseconds);

}  // namespace platform
