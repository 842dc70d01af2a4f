// Which X protocol errors the program expects: those about a window it has lost, and a focus that
// missed. A window of ours can vanish at any moment (a session tool, or `xdotool windowclose`,
// destroys it), and every request about it that is already on its way, ours, freeglut's or Mesa's,
// then fails; such an error only tells that the window is gone. The keyboard given to a window
// that is not viewable as the request arrives fails with BadMatch, and every such error passes,
// whichever window it was: one merely unmapped as well as one on its way out. Any other error is a
// fault. A pure rule, so that it is tested without a server.
#pragma once

#include <cstdint>

namespace platform::window {

// What Xlib tells of a failed request.
struct XErrorFacts {
  uint8_t error_code = 0;
  uint8_t request_code = 0;
  unsigned long resource = 0;  // the window or drawable the request named
};

// The ids the server gives one connection's resources: the base in the bits outside the mask. The
// program's windows, its boxes included, are all made on freeglut's connection, so an error about
// a window of that range is about one of ours, even one whose creation has not returned yet.
struct ConnectionIds {
  unsigned long base = 0;
  unsigned long mask = 0;
  bool contain(unsigned long id) const { return mask != 0 && (id & ~mask) == base; }
};

enum class XErrorVerdict : uint8_t {
  kFault,        // not expected: the process ends with exit code 1
  kWindowLost,   // the window named, one of ours, is gone
  kMadeTooLate,  // a graphics context or pixmap of ours, made for a window already gone, so never
                 // made at all
  kFocusMissed,  // the keyboard was given to a window not viewable (any window, unmapped or going)
};

// first_glx_error is the GLX extension's first error code, or -1 when the server has none.
XErrorVerdict judge_x_error(const XErrorFacts& error, int first_glx_error, ConnectionIds ours);

}  // namespace platform::window
