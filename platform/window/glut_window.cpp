// The main window: presents the newest display buffer as a texture, keeps the window's size and
// aspect, turns keys into key pairs or commands, serves the message-box requests, and leaves the
// event loop when the process is to end. The loop is our own: it runs freeglut's event step and
// otherwise sleeps in poll() until freeglut's connection, the key listener's connection or the
// host thread's wake-up call has something, so a frame is shown as soon as it is ready and an idle
// window costs nothing.
#include "platform/window/glut_window.h"

#include <GL/glew.h>
// glew.h before the other GL headers.
#include <GL/freeglut.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/runtime_flags.h"
#include "platform/core/verbs.h"
#include "platform/core/wake_signal.h"
#include "platform/window/critical_error_box.h"
#include "platform/window/dialog_slot.h"
#include "platform/window/key_listener.h"
#include "platform/window/key_mapping.h"
#include "platform/window/layer_threads.h"
#include "platform/window/main_thread_check.h"
#include "platform/window/message_box.h"
#include "platform/window/presentation_layout.h"
#include "platform/window/process_end.h"
#include "platform/window/window_size_rule.h"
#include "platform/window/x11_support.h"

namespace platform::window {

namespace {

constexpr Size kFirstClientSize{640, 400};
// Every producer wakes the window thread; this only bounds a wait should one ever be missed.
constexpr int kSafetyWakeMs = 500;
const char* const kDefaultTitle = "schemes";

// Everything the window thread keeps; only the main thread touches it.
struct MainWindow {
  int glut_window = 0;
  Display* display = nullptr;
  Window window = None;
  bool window_manager = false;
  WindowSizeKeeper size_keeper{kFirstClientSize};
  Size client = kFirstClientSize;
  Size display_size{};
  // Full-screen sizes asked for and not yet seen: each may come after the view is the window again.
  int full_screen_sizes_due = 0;
  Size screen_size = kFirstClientSize;  // the size of the frame shown
  bool screen_size_changed = false;
  DisplayVariant variant = DisplayVariant::kWindow;
  std::unique_ptr<FullScreenSwitch> full_screen;
  KeyListener key_listener;
  GLuint texture = 0;
  Size texture_size{};
  bool use_mipmaps = false;
  bool focused = false;
  std::shared_ptr<const std::string> shown_title;
  // A redisplay asked for since the last event step; the next step serves it.
  bool redisplay_posted = false;
  // A redisplay came while the program was paused and drew nothing: the picture is drawn once the
  // pause has ended.
  bool held_by_pause = false;
  Scaling drawn_scaling = Scaling::kNone;
};

MainWindow* main_window = nullptr;

// freeglut's fatal errors: one line on stderr and exit code 1 (freeglut would carry on after us).
void on_glut_error(const char* format, va_list arguments) {
  char reason[512];
  std::vsnprintf(reason, sizeof reason, format, arguments);
  const char* display_name = std::getenv("DISPLAY");
  const char* what = main_window != nullptr && main_window->glut_window != 0
                         ? "the window failed"
                         : "cannot open the window";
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

void upload(MainWindow& state, const DisplayBuffer& frame) {
  const Size size{frame.width, frame.height};
  glBindTexture(GL_TEXTURE_2D, state.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (state.use_mipmaps) {
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, size.width, size.height, GL_BGRA,
                      GL_UNSIGNED_INT_8_8_8_8_REV, frame.pixels.data());
  } else if (size != state.texture_size) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, frame.pixels.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, frame.pixels.data());
  }
  state.texture_size = size;
  if (size != state.screen_size) {
    state.screen_size = size;
    state.screen_size_changed = true;
  }
}

void set_filter(const MainWindow& state, Filter filter) {
  const GLint magnify = filter == Filter::kLinear ? GL_LINEAR : GL_NEAREST;
  GLint minify = magnify;
  if (state.use_mipmaps && filter == Filter::kLinear) minify = GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

void request_redisplay(MainWindow& state) {
  glutPostRedisplay();
  state.redisplay_posted = true;
}

void draw_frame(MainWindow& state) {
  state.drawn_scaling = layer_state.scaling.load(std::memory_order_relaxed);
  glViewport(0, 0, state.client.width, state.client.height);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (state.texture_size.width == 0) return;
  const Presentation presentation =
      presentation_for(state.client, state.screen_size, state.variant, state.drawn_scaling);
  glViewport(presentation.viewport.x, presentation.viewport.y, presentation.viewport.width,
             presentation.viewport.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, state.texture);
  set_filter(state, presentation.filter);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // Row 0 of the texture is the top row of the screen.
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(0.0f, 0.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(1.0f, 0.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(1.0f, 1.0f);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(0.0f, 1.0f);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

// A window larger than the display has a size the window system gave before the correction to a
// size within it arrives: drawing it would take buffers of gigabytes (and under a thread checker
// take seconds) for a size that lasts a few milliseconds. The corrected size redraws.
bool beyond_display(const MainWindow& state) {
  return state.display_size.width > 0 && (state.client.width > state.display_size.width ||
                                          state.client.height > state.display_size.height);
}

void on_display() {
  ASSERT_MAIN_THREAD();
  MainWindow& state = *main_window;
  if (beyond_display(state)) return;
  if (const DisplayBuffer* frame = display_buffers().take_newest_ready()) upload(state, *frame);
  // While paused the picture on the window stays as it was, and nothing is drawn: under a window
  // manager, frames drawn but not swapped while the window went full screen left the first swap
  // after the pause showing nothing.
  state.held_by_pause = pause_requested();
  if (state.held_by_pause) return;
  draw_frame(state);
  glutSwapBuffers();
}

void request_size(Size size) {
  glutReshapeWindow(size.width, size.height);
}

bool keeps_aspect() {
  return layer_state.scaling.load(std::memory_order_relaxed) != Scaling::kNone;
}

// Alt+Enter pressed fast sends the full-screen requests long before their sizes come back: a size
// the window had on the way to or from full screen arrives once the view is the window again.
// Only a size the window still has, outside full screen, and not one of the full-screen sizes
// still due, can be the user's.
bool size_is_settled(MainWindow& state) {
  if (state.full_screen_sizes_due > 0 && state.client == state.display_size) {
    --state.full_screen_sizes_due;
    return false;
  }
  if (current_size(state.display, state.window) != state.client) return false;
  return !state.window_manager || !shown_full_screen(state.display, state.window);
}

void on_reshape(int width, int height) {
  ASSERT_MAIN_THREAD();
  MainWindow& state = *main_window;
  state.client = Size{width, height};
  if (!size_is_settled(state) && !is_full_screen(state.variant)) {
    // Still the size the next change is measured from: a user's resize that the server applied
    // before this event came in must be compared with it, not with the size before it.
    state.size_keeper.on_passing_size(state.client);
    request_redisplay(state);
    return;
  }
  if (const auto wanted = state.size_keeper.on_reshape(
          state.client, state.screen_size, is_full_screen(state.variant), keeps_aspect())) {
    request_size(*wanted);
  }
  request_redisplay(state);
}

void step_full_screen(MainWindow& state) {
  const DisplayVariant next = next_variant(state.variant);
  if (!is_full_screen(state.variant) && is_full_screen(next)) {
    state.full_screen->enter();
    ++state.full_screen_sizes_due;
    keep_message_boxes_above();
  }
  if (is_full_screen(state.variant) && !is_full_screen(next)) state.full_screen->leave();
  state.variant = next;
  request_redisplay(state);
}

void act(const KeyAction& action) {
  switch (action.command) {
    case KeyCommand::kNone:
      return;
    case KeyCommand::kQueue:
      if (message_box_takes_key(action.pair)) return;
      press_key(action.pair);
      return;
    case KeyCommand::kPause:
      request_pause();
      return;
    case KeyCommand::kClose:
      request_close();
      return;
    case KeyCommand::kFullScreenStep:
      step_full_screen(*main_window);
      return;
  }
}

void update_title(MainWindow& state) {
  auto title = layer_state.window_title.load();
  if (!title || title == state.shown_title) return;
  state.shown_title = title;
  glutSetWindowTitle(title->c_str());
}

// Everything the window thread answers besides freeglut's own events: the keys, the dialogs, the
// title, the screen's size, and a redisplay whenever the picture on the window is not the newest.
void serve(MainWindow& state) {
  glutSetWindow(state.glut_window);
  // Without a window manager nobody else gives the window the keyboard; it takes it as soon as it
  // is mapped.
  if (!state.window_manager && !state.focused) {
    state.focused = give_focus(state.display, state.window);
  }
  for (const KeyAction& action : state.key_listener.drain()) act(action);
  if (serve_critical_error()) glutSetWindow(state.glut_window);
  // Once the stop is decided no box may hold it up: each is answered as No (or OK) answers it.
  if (boxes_give_way(lifecycle_now())) end_message_boxes_for_stop();
  open_requested_message_box();
  glutSetWindow(state.glut_window);
  if (const auto closed = take_closed_dialog()) {
    message_box_close_button(*closed);
    glutSetWindow(state.glut_window);
  }
  update_title(state);
  if (state.screen_size_changed && !is_full_screen(state.variant)) {
    state.screen_size_changed = false;
    set_aspect_hints(state.display, state.window, state.screen_size);
    if (const auto wanted = state.size_keeper.on_screen_size(state.screen_size)) {
      request_size(*wanted);
    }
  }
  const bool paused = pause_requested();
  if (display_buffers().has_newer_ready() || (state.held_by_pause && !paused) ||
      state.drawn_scaling != layer_state.scaling.load(std::memory_order_relaxed)) {
    request_redisplay(state);
  }
}

// Sleeps until one of the connections has an event or another thread wakes this one. Events that
// Xlib has already read into its queue count too: poll() would not see them.
void wait_for_work(MainWindow& state) {
  if (XPending(state.display) > 0 || state.key_listener.pending()) return;
  pollfd sources[] = {{ConnectionNumber(state.display), POLLIN, 0},
                      {state.key_listener.fd(), POLLIN, 0},
                      {host_thread_wake().fd(), POLLIN, 0}};
  while (poll(sources, std::size(sources), kSafetyWakeMs) < 0 && errno == EINTR) {
  }
}

bool loop_ends(MainWindow& state) {
  return requested_process_end() || state.key_listener.window_destroyed();
}

void run_event_loop(MainWindow& state) {
  bool stepped_for_redisplay = false;
  for (;;) {
    // Taken before serving, so a wake-up call made meanwhile ends the next wait at once.
    host_thread_wake().consume();
    glutMainLoopEvent();  // freeglut's events, then the redisplays asked for so far
    if (loop_ends(state)) return;
    state.redisplay_posted = false;
    serve(state);
    if (loop_ends(state)) return;
    // A redisplay asked for just now is served by the next step at once. Only once in a row:
    // freeglut skips the display of a window that is not visible, and the loop must not spin.
    stepped_for_redisplay = state.redisplay_posted && !stepped_for_redisplay;
    if (!stepped_for_redisplay) wait_for_work(state);
  }
}

void open_window(MainWindow& state) {
  const int screen_width = glutGet(GLUT_SCREEN_WIDTH);
  const int screen_height = glutGet(GLUT_SCREEN_HEIGHT);
  state.display_size = Size{screen_width, screen_height};
  state.size_keeper.set_display(state.display_size);
  // Placed explicitly: without a window manager freeglut would put it at (-1, -1).
  glutInitWindowPosition(std::max(0, (screen_width - kFirstClientSize.width) / 2),
                         std::max(0, (screen_height - kFirstClientSize.height) / 2));
  glutInitWindowSize(kFirstClientSize.width, kFirstClientSize.height);
  const auto title = layer_state.window_title.load();
  state.shown_title = title;
  state.glut_window = glutCreateWindow(title ? title->c_str() : kDefaultTitle);
  state.display = glXGetCurrentDisplay();
  state.window = glXGetCurrentDrawable();
  state.window_manager = window_manager_present(state.display);
}

void start_glew(MainWindow& state) {
  glewExperimental = GL_TRUE;
  const GLenum status = glewInit();
  if (status != GLEW_OK && status != GLEW_ERROR_NO_GLX_DISPLAY) {
    const char* reason = reinterpret_cast<const char*>(glewGetErrorString(status));
    open_message_box(DialogRequest{DialogButtons::kOk, "Alert", reason != nullptr ? reason : ""},
                     [](bool) {});
    glutSetWindow(state.glut_window);
  }
  // Textures of any size from OpenGL 2.0 or the extension on; mipmaps scale them otherwise.
  state.use_mipmaps = !(GLEW_VERSION_2_0 || GLEW_ARB_texture_non_power_of_two);
}

}  // namespace

int run_window(int argc, char** argv) {
  ASSERT_MAIN_THREAD();
  static MainWindow state;
  main_window = &state;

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
  open_window(state);
  // Listening and the keyboard first: keys pressed as soon as the window appears count.
  state.key_listener.open(state.display, state.window);
  if (!state.window_manager) state.focused = give_focus(state.display, state.window);
  init_message_boxes(MessageBoxOwner{state.glut_window, state.display, state.window,
                                     state.window_manager, &state.key_listener});
  start_glew(state);
  glGenTextures(1, &state.texture);

  install_close_hook(state.display, state.window);
  state.full_screen =
      std::make_unique<FullScreenSwitch>(state.display, state.window, state.window_manager);
  set_aspect_hints(state.display, state.window, state.screen_size);

  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  run_event_loop(state);

  if (const auto code = requested_process_end()) return *code;
  // The window was destroyed from outside: stop the program as the close button would, and give
  // the threads a moment to park (the end request wakes this thread). A critical error's box would
  // have ended the process with 0, and its thread stays where the fault caught it.
  if (raised_critical_error() != 0) return 0;
  press_close_button();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!requested_process_end()) {
    // No box can be shown any more: a report the program thread waits in, or asks for meanwhile,
    // is answered No, so the thread parks.
    dialog_slot().answer_no_to_any();
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    host_thread_wake().wait_ms(static_cast<int>(left.count()));
  }
  return requested_process_end().value_or(0);
}

}  // namespace platform::window
