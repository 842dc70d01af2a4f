// The main window's start, the window thread's event loop (run_event_loop) and shutdown. The loop
// is our own: it runs freeglut's event step, serves what other threads asked for, and otherwise
// sleeps in poll() until freeglut's connection, the key listener's connection or the window
// thread's wake-up call (host_thread_wake, see thread_wakeups.h) has something, so a frame is shown
// as soon as it is ready and an idle window costs nothing.
#include "platform/window/window_event_loop.h"

#include <GL/glew.h>
// glew.h before the other GL headers.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlibint.h>
#undef min
#undef max
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/layer_state.h"
#include "platform/core/runtime_errors.h"
#include "platform/core/thread_wakeups.h"
#include "platform/core/verbs.h"
#include "platform/window/dialog_slot.h"
#include "platform/window/focus.h"
#include "platform/window/key_dispatch.h"
#include "platform/window/main_window.h"
#include "platform/window/size_hints.h"
#include "platform/window/window_creation.h"
#include "platform/window/window_manager.h"
#include "platform/window/window_thread_check.h"
#include "platform/window/x_errors.h"

namespace platform::window {

namespace {

// Every producer wakes the window thread; this only bounds a wait should one ever be missed.
constexpr int kSafetyWakeMs = 500;
const char* const kDefaultTitle = "schemes";

// freeglut's fatal errors: one line on stderr and exit code 1 (freeglut would carry on after us).
void on_glut_error(const char* format, va_list arguments) {
  char reason[512];
  std::vsnprintf(reason, sizeof reason, format, arguments);
  const char* display_name = std::getenv("DISPLAY");
  const char* what = main_window_open() ? "the window failed" : "cannot open the window";
  std::fprintf(stderr, "schemes: %s: %s (DISPLAY=%s)\n", what, reason,
               display_name != nullptr ? display_name : "not set");
  std::fflush(stderr);
  std::_Exit(1);
}

void on_glut_warning(const char* format, va_list arguments) {
  std::fputs("schemes: ", stderr);
  std::vfprintf(stderr, format, arguments);
  std::fputc('\n', stderr);
}

Bool on_client_message(Display* display, XEvent* event, xEvent* wire) {
  MainWindow& window = main_window();
  return window.close_hook.filter(display, event, wire, window.ids.window);
}

// The server's answers the size keeper asks for.
class ServerNow final : public WindowSystemNow {
 public:
  explicit ServerNow(const MainWindow& window) : window_(window) {}
  bool still_has_size(Size client) override {
    return current_size(window_.ids.display, window_.ids.window) == client;
  }
  bool shown_full_screen() override {
    return window_.ids.window_manager &&
           platform::window::shown_full_screen(window_.ids.display, window_.ids.window);
  }

 private:
  const MainWindow& window_;
};

void request_size(Size size) {
  glutReshapeWindow(size.width, size.height);
}

bool keeps_aspect() {
  return layer_state.scaling.load(std::memory_order_relaxed) != Scaling::kNone;
}

void on_display() {
  ASSERT_WINDOW_THREAD();
  MainWindow& window = main_window();
  if (window.size_keeper.beyond_display(window.client)) return;
  window.presenter.display(window.client, window.variant);
}

void on_reshape(int width, int height) {
  ASSERT_WINDOW_THREAD();
  MainWindow& window = main_window();
  window.client = Size{width, height};
  ServerNow now(window);
  if (const auto wanted =
          window.size_keeper.on_reshape(window.client, window.presenter.screen_size(),
                                        is_full_screen(window.variant), keeps_aspect(), now)) {
    request_size(*wanted);
  }
  window.post_redisplay();
}

void update_title(MainWindow& window) {
  auto title = layer_state.window_title.load();
  if (!title || title == window.shown_title) return;
  window.shown_title = title;
  glutSetWindowTitle(title->c_str());
}

// The windows found gone since the last look: the main window ends the loop, a box is answered by
// its way out.
void take_losses(MainWindow& window) {
  for (const Window gone : take_lost_windows()) {
    if (gone == window.ids.window) {
      window.lost = true;
    } else if (!window.lost) {
      window.message_boxes.lost(gone);
    }
  }
}

// Everything the window thread answers besides freeglut's own events: the keys, the dialogs, the
// title, the screen's size, and a redisplay whenever the picture on the window is not the newest.
// The duties run in this order, each for the reason beside it.
void serve(MainWindow& window) {
  // 1, 2. The key stream also tells of destroyed windows: looked at before anything is asked of
  // them, and a lost main window ends the loop with nothing more asked of it.
  const std::vector<KeyAction> keys = window.key_listener.drain();
  take_losses(window);
  if (window.lost) return;
  // 3. Every GLUT call below acts on the current window, and freeglut's event step leaves current
  // whichever window its last callback was for.
  glutSetWindow(window.ids.glut_window);
  // 4. Without a window manager nobody else gives the window the keyboard; it takes it as soon as
  // it is mapped.
  if (!window.ids.window_manager && !window.focused) {
    window.focused = give_focus(window.ids.display, window.ids.window);
  }
  // 5. The keys in the order pressed, before any box opens below: a key typed before a critical
  // error's box appeared does not answer it, while a report asked for already takes it.
  for (const KeyAction& action : keys) dispatch_key(window, action);
  // 6. The critical error's box, before the stop's answer below, which also answers it (OK).
  window.critical_error.serve(window.message_boxes);
  // 7. Once the stop is decided no box may hold it up: each is answered as No (or OK) answers it,
  // and a report asked for is answered No before it could open in 8.
  if (boxes_give_way(lifecycle_now())) window.message_boxes.end_for_stop();
  // 8. The report the program thread asks for.
  window.message_boxes.open_requested();
  // 9. A box's close button, once the boxes it may belong to are open.
  if (const auto closed = window.close_hook.take_closed_dialog()) {
    window.message_boxes.close_button(*closed);
  }
  // 10. The title, then the screen's size, then the redisplay: the last looks at what the steps
  // before it changed.
  update_title(window);
  if (!is_full_screen(window.variant) && window.presenter.take_screen_size_change()) {
    const Size screen = window.presenter.screen_size();
    set_aspect_hints(window.ids.display, window.ids.window, screen);
    if (const auto wanted = window.size_keeper.on_screen_size(screen)) request_size(*wanted);
  }
  if (window.presenter.behind()) window.post_redisplay();
}

// Sleeps until one of the connections has an event or another thread wakes this one. Events that
// Xlib has already read into its queue count too: poll() would not see them.
void wait_for_work(MainWindow& window) {
  if (XPending(window.ids.display) > 0 || window.key_listener.pending()) return;
  pollfd sources[] = {{ConnectionNumber(window.ids.display), POLLIN, 0},
                      {window.key_listener.fd(), POLLIN, 0},
                      {host_thread_wake().fd(), POLLIN, 0}};
  while (poll(sources, std::size(sources), kSafetyWakeMs) < 0 && errno == EINTR) {
  }
}

bool loop_ends(const MainWindow& window) {
  return process_end_requested() || window.lost;
}

void run_event_loop(MainWindow& window) {
  bool stepped_for_redisplay = false;
  for (;;) {
    // Taken before serving, so a wake-up call made meanwhile ends the next wait at once.
    host_thread_wake().consume();
    glutMainLoopEvent();  // freeglut's events, then the redisplays asked for so far
    if (loop_ends(window)) return;
    window.redisplay_posted = false;
    serve(window);
    if (loop_ends(window)) return;
    // A redisplay asked for just now is served by the next step at once. Only once in a row:
    // freeglut skips the display of a window that is not visible, and the loop must not spin.
    stepped_for_redisplay = window.redisplay_posted && !stepped_for_redisplay;
    if (!stepped_for_redisplay) wait_for_work(window);
  }
}

void open_window(MainWindow& window) {
  const int screen_width = glutGet(GLUT_SCREEN_WIDTH);
  const int screen_height = glutGet(GLUT_SCREEN_HEIGHT);
  window.size_keeper.set_display(Size{screen_width, screen_height});
  // Placed explicitly: without a window manager freeglut would put it at (-1, -1).
  glutInitWindowPosition(std::max(0, (screen_width - kFirstClientSize.width) / 2),
                         std::max(0, (screen_height - kFirstClientSize.height) / 2));
  glutInitWindowSize(kFirstClientSize.width, kFirstClientSize.height);
  const auto title = layer_state.window_title.load();
  window.shown_title = title;
  window.ids.glut_window = glutCreateWindow(title ? title->c_str() : kDefaultTitle);
  window.ids.display = glXGetCurrentDisplay();
  window.ids.window = glXGetCurrentDrawable();
  own_windows_of(window.ids.display);
  window.ids.window_manager = window_manager_present(window.ids.display);
}

void start_glew(MainWindow& window) {
  glewExperimental = GL_TRUE;
  const GLenum status = glewInit();
  if (status != GLEW_OK && status != GLEW_ERROR_NO_GLX_DISPLAY) {
    const char* reason = reinterpret_cast<const char*>(glewGetErrorString(status));
    window.message_boxes.open(
        DialogRequest{DialogButtons::kOk, "Alert", reason != nullptr ? reason : ""}, [](bool) {});
  }
  // Textures of any size from OpenGL 2.0 or the extension on; mipmaps scale them otherwise.
  window.presenter.start(!(GLEW_VERSION_2_0 || GLEW_ARB_texture_non_power_of_two));
}

// The window was destroyed from outside: stop the program as the close button would, and give
// the threads a moment to park (the end request wakes this thread). Nothing more is asked of the
// window or of freeglut. A critical error's box would have ended the process with 0, and its
// thread stays where the fault caught it. The process ends with 0 either way.
void shut_down_after_outside_destroy() {
  if (raised_critical_error() != 0) return;
  request_close();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!process_end_requested()) {
    // No box can be shown any more: a report the program thread waits in, or asks for meanwhile,
    // is answered No, so the thread parks.
    dialog_slot().answer_no_to_any();
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    host_thread_wake().wait_ms(static_cast<int>(left.count()));
  }
}

}  // namespace

int run_window(int argc, char** argv) {
  ASSERT_WINDOW_THREAD();
  static MainWindow window;
  set_main_window(&window);

  install_x_error_handlers();
  glutInitErrorFunc(on_glut_error);
  glutInitWarningFunc(on_glut_warning);
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  if (glutGet(GLUT_DISPLAY_MODE_POSSIBLE) == 0) {
    std::fputs("schemes: the display offers no double-buffered RGBA mode with a depth buffer\n",
               stderr);
    return 1;
  }
  open_window(window);
  // Listening and the keyboard first: keys pressed as soon as the window appears count. Without
  // the listener's connection no key would ever reach the program.
  if (!window.key_listener.open(window.ids.display, window.ids.window)) {
    std::fprintf(stderr,
                 "schemes: cannot read the keys: the display %s refused a second connection\n",
                 DisplayString(window.ids.display));
    return 1;
  }
  if (!window.ids.window_manager)
    window.focused = give_focus(window.ids.display, window.ids.window);
  // Before start_glew, which may open the first box already (an Alert): a box needs its main
  // window and key stream, and its creation must not wait for good on a window destroyed meanwhile.
  release_map_waits_on_destroy(window.ids.display);
  window.message_boxes.attach(window.ids, window.key_listener);
  start_glew(window);

  window.close_hook.install(window.ids.display, on_client_message);
  set_aspect_hints(window.ids.display, window.ids.window, window.presenter.screen_size());

  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  run_event_loop(window);

  // Every end from here on is in order.
  if (!process_end_requested()) shut_down_after_outside_destroy();
  return 0;
}

}  // namespace platform::window
