// The object that owns the main window: everything the window thread keeps between events. Only
// the window thread touches it. freeglut's and Xlib's callbacks take no argument of ours, so they
// reach it through main_window(), the one pointer, set when the window opens.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/window/close_hook.h"
#include "platform/window/critical_error_watch.h"
#include "platform/window/full_screen_switch.h"
#include "platform/window/key_listener.h"
#include "platform/window/main_window_ids.h"
#include "platform/window/message_box.h"
#include "platform/window/presentation_layout.h"
#include "platform/window/presenter.h"
#include "platform/window/window_size_keeper.h"

namespace platform::window {

inline constexpr Size kFirstClientSize{640, 400};

struct MainWindow {
  MainWindowIds ids;
  Size client = kFirstClientSize;
  DisplayVariant variant = DisplayVariant::kWindow;
  WindowSizeKeeper size_keeper{kFirstClientSize};
  Presenter presenter{kFirstClientSize};
  FullScreenSwitch full_screen;
  KeyListener key_listener;
  CloseHook close_hook;
  MessageBoxes message_boxes;
  CriticalErrorWatch critical_error;
  // Given the keyboard (without a window manager nobody else does).
  bool focused = false;
  // Destroyed from outside: nothing more may be asked of it.
  bool lost = false;
  std::shared_ptr<const std::string> shown_title;
  // A redisplay asked for since the last event step; the next step serves it.
  bool redisplay_posted = false;

  void post_redisplay();
};

// The main window of the process; set once by run_window, before any callback can run.
MainWindow& main_window();
bool main_window_open();
void set_main_window(MainWindow* window);

}  // namespace platform::window
