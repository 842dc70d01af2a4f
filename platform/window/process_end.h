// How the process comes to its end: any thread may ask for it with an exit code; the window thread
// is woken, sees the request, leaves the event loop and ends the process with that code.
// Nothing ever calls exit on the program thread.
#pragma once

#include <optional>

namespace platform::window {

// The first request wins; later ones are ignored.
void request_process_end(int exit_code);
std::optional<int> requested_process_end();

}  // namespace platform::window
