// The one pointer through which callbacks reach the main window.
#include "platform/window/main_window.h"

#include <GL/freeglut.h>

#include <cassert>

namespace platform::window {
namespace {

MainWindow* the_main_window = nullptr;

}  // namespace

MainWindow& main_window() {
  assert(the_main_window != nullptr);
  return *the_main_window;
}

bool main_window_open() {
  return the_main_window != nullptr && the_main_window->ids.glut_window != 0;
}

void set_main_window(MainWindow* window) {
  the_main_window = window;
}

void MainWindow::post_redisplay() {
  glutPostRedisplay();
  redisplay_posted = true;
}

}  // namespace platform::window
