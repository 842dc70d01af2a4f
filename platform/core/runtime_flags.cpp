// Putting the shared flags back to their start values.
#include "platform/core/runtime_flags.h"

namespace platform {

void reset_runtime_flags() {
  event_pending.store(0);
  pending_error.store(0);
  error_line.store(0);
  pause_requested.store(0);
  close_requested.store(0);
  stop_requested.store(0);
  exit_acknowledged.store(0);
  current_line = 0;
}

}  // namespace platform
