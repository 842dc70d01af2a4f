// The program's window: freeglut with GLEW and OpenGL on the window thread. Opens the window (or
// ends the process with exit code 1 when the display cannot give it, or refuses the key listener's
// connection), runs the event loop, and returns the exit code the process is to end with.
#pragma once

namespace platform::window {

int run_window(int argc, char** argv);

}  // namespace platform::window
