// The box of a critical error. The thread that raised the error is parked (it may be inside a
// signal handler, where no box can be shown); the window thread shows the box instead.
#pragma once

#include "platform/window/message_box.h"

namespace platform::window {

class CriticalErrorWatch {
 public:
  // Called by the window thread each time it wakes: once a critical error has been raised, opens
  // its box (the single button OK), whose OK ends the process with exit code 0.
  void serve(MessageBoxes& boxes);

 private:
  bool opened_ = false;
};

}  // namespace platform::window
