// How the process comes to its end in order: any thread may ask for it
// (platform::request_process_end, which wakes the window thread); the window thread sees the
// request, leaves the event loop and ends the process with exit code 0. Nothing ever calls exit on
// the program thread.
#pragma once

#include <optional>

namespace platform::window {

// The exit code asked for (0), or nullopt while nobody asked.
std::optional<int> requested_process_end();

}  // namespace platform::window
