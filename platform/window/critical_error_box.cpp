// Opening the critical error's box once, on the window thread.
#include "platform/window/critical_error_box.h"

#include "platform/core/runtime_errors.h"
#include "platform/core/verbs.h"
#include "platform/window/main_thread_check.h"
#include "platform/window/message_box.h"

namespace platform::window {

// Function-local static, so across all calls the box opens at most once in the process.
bool serve_critical_error() {
  ASSERT_MAIN_THREAD();
  static bool box_opened = false;
  const int32_t error_number = raised_critical_error();
  // Returns false while no critical error stands (number 0) or once the box is open, telling the
  // caller the current window has not changed.
  if (box_opened || error_number == 0) return false;
  box_opened = true;
  const CriticalErrorBox box = critical_error_box(error_number);
  // The callback ignores its bool, so any answer ends the process.
  open_message_box(DialogRequest{DialogButtons::kOk, box.caption, box.text},
                   [](bool) { request_process_end(); });
  return true;
}

}  // namespace platform::window
