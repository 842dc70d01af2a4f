// The input and timing operations: the line editor, key polling, text comparison, the timed wait
// and the end statement. Each does nothing while an error of the current statement is pending
// (string_equal and chr_string excepted) and raises its own errors through post_runtime_error.
// Only the program thread calls them.
#pragma once

#include <cstdint>

#include "platform/text/text_services.h"

namespace platform {

// The line editor for one 32-bit float destination, ending with a new line.
void input_values(float& destination);

// Takes at most one key pair: "", one byte, or 0 and the scan code of an extended key. Each poll
// yields the processor once, except in a tight polling loop (no other line ran since the last
// empty poll): there a poll that finds no key waits for a key, a pause, a close or a stop
// instead (Host::idle_key_wait) and takes a key that came meanwhile.
Text inkey_string();
// The same poll without that wait, for loops that sleep between their polls.
Text take_key_text();
// -1 when equal, 0 otherwise.
int32_t string_equal(const Text& a, const Text& b);
Text chr_string(int32_t code);

// The timed wait, in 9 ms slices between which pending events are served.
void delay_seconds(double seconds);

// Ends the run: the end prompt on row 25, the wait for a fresh key, the close request.
[[noreturn]] void end_statement();

}  // namespace platform
