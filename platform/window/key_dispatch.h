// What the main window does with each key action of its key stream: a key pair answers an open
// message box or enters the key queue, Pause and Ctrl+Break go to the program thread as requests,
// and Alt+Enter steps the view. Window thread only.
#pragma once

#include "platform/window/key_mapping.h"
#include "platform/window/main_window.h"

namespace platform::window {

void dispatch_key(MainWindow& window, const KeyAction& action);

}  // namespace platform::window
