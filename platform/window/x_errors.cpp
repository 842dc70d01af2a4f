// The handlers run inside Xlib, on the thread whose call failed (always the window thread): they
// only note what they learn, and end the process with _Exit so that no clean-up runs there.
#include "platform/window/x_errors.h"

#include <X11/Xlibint.h>
#undef min
#undef max

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/window/window_thread_check.h"
#include "platform/window/x_error_rule.h"

namespace platform::window {
namespace {

// State that the handlers share with the window thread's calls. Until own_windows_of runs, the
// mask is 0 and contains no id, so every error except a missed focus is then judged a fault.
// first_glx_error stays -1 while the server has no GLX.
struct WindowRecord {
  ConnectionIds ours;
  int first_glx_error = -1;
  std::vector<Window> lost;
};

// A function-local static is made on its first use, so the handlers can reach the record whenever
// the first error comes.
WindowRecord& record() {
  static WindowRecord windows;
  return windows;
}

// Returning 0 from the handler lets Xlib go on past the failed request.
int on_x_error(Display* display, XErrorEvent* error) {
  WindowRecord& windows = record();
  const XErrorFacts facts{error->error_code, error->request_code, error->resourceid};
  switch (judge_x_error(facts, windows.first_glx_error, windows.ours)) {
    case XErrorVerdict::kWindowLost:
      note_window_lost(error->resourceid);
      return 0;
    case XErrorVerdict::kMadeTooLate:
    case XErrorVerdict::kFocusMissed:
      return 0;
    case XErrorVerdict::kFault:
      break;
  }
  // The buffer is zeroed, and XGetErrorText is given its size, so a long message is cut off rather
  // than overrunning it.
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "schemes: X error: %s (request %u.%u, resource 0x%lx)\n", text,
               error->request_code, error->minor_code, error->resourceid);
  std::fflush(stderr);
  // _Exit skips atexit handlers and static destructors, so freeglut's and Mesa's clean-up never
  // runs inside the failed call.
  std::_Exit(1);
}

// Called when the connection breaks. It ends the process itself, since Xlib does not expect this
// handler to return.
int on_x_connection_lost(Display* display) {
  std::fprintf(stderr, "schemes: lost the connection to the display %s\n", DisplayString(display));
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void install_x_error_handlers() {
  XSetErrorHandler(on_x_error);
  XSetIOErrorHandler(on_x_connection_lost);
}

void own_windows_of(Display* display) {
  ASSERT_WINDOW_THREAD();
  WindowRecord& windows = record();
  int opcode = 0, first_event = 0, first_error = 0;
  // When GLX is absent, first_glx_error keeps -1, and GLX error numbers are then never matched.
  if (XQueryExtension(display, "GLX", &opcode, &first_event, &first_error)) {
    windows.first_glx_error = first_error;
  }
  // Xlib's internal Display fields give the range of ids this connection allocates. An id is ours
  // when its bits outside the mask equal the base.
  windows.ours = ConnectionIds{display->resource_base, display->resource_mask};
}

void note_window_lost(Window window) {
  ASSERT_WINDOW_THREAD();
  record().lost.push_back(window);
}

std::vector<Window> take_lost_windows() {
  ASSERT_WINDOW_THREAD();
  // The record is left with an empty vector, so each lost window is handed out once.
  return std::exchange(record().lost, {});
}

}  // namespace platform::window
