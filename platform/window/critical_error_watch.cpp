// Opening the critical error's box once, on the window thread.
#include "platform/window/critical_error_watch.h"

#include "platform/core/runtime_errors.h"
#include "platform/core/verbs.h"
#include "platform/window/window_thread_check.h"

namespace platform::window {

// opened_ belongs to this watch object, so the box opens at most once per instance across the
// window thread's wakes.
void CriticalErrorWatch::serve(MessageBoxes& boxes) {
  ASSERT_WINDOW_THREAD();
  const int32_t error_number = raised_critical_error();
  // Nothing happens until a critical error number other than 0 is raised; opened_ is then set
  // before opening, so later wakes skip it.
  if (opened_ || error_number == 0) return;
  opened_ = true;
  const platform::CriticalErrorBox box = critical_error_box(error_number);
  // The bool is ignored, so any answer ends the process.
  boxes.open(DialogRequest{DialogButtons::kOk, box.caption, box.text},
             [](bool) { request_process_end(); });
}

}  // namespace platform::window
