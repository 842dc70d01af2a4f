// The end request as the window thread reads it.
#include "platform/window/process_end.h"

#include "platform/core/verbs.h"

namespace platform::window {

std::optional<int> requested_process_end() {
  const int32_t code = requested_process_end_code();
  if (code < 0) return std::nullopt;
  return code;
}

}  // namespace platform::window
