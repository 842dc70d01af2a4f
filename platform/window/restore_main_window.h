// Makes the main window freeglut's current window again, which every GLUT call acts on, when a
// scope ends: creating a box makes the box current, and destroying one leaves no current window at
// all (a GLUT call then ends the process). Window thread only.
#pragma once

#include <GL/freeglut.h>

namespace platform::window {

class RestoreMainWindow {
 public:
  explicit RestoreMainWindow(int glut_window) : glut_window_(glut_window) {}
  ~RestoreMainWindow() { glutSetWindow(glut_window_); }
  RestoreMainWindow(const RestoreMainWindow&) = delete;
  RestoreMainWindow& operator=(const RestoreMainWindow&) = delete;

 private:
  int glut_window_;
};

}  // namespace platform::window
