// The end request as the window thread reads it.
#include "platform/window/process_end.h"

#include "platform/core/runtime_flags.h"

namespace platform::window {

std::optional<int> requested_process_end() {
  if (!process_end_requested(lifecycle_now())) return std::nullopt;
  return 0;  // an end in order
}

}  // namespace platform::window
