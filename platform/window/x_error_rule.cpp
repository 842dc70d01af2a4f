// The errors a vanished window of ours brings: Xlib's BadWindow and BadDrawable, GLX's errors about
// a drawable or window, BadGC and BadPixmap about what Mesa made for a window that was gone already
// (the server refused to make it, and every later use of it fails). Besides them, BadMatch of
// SetInputFocus, which is all the server says when the window is not viewable as the request
// arrives: passed for any window, without looking whether it is ours, lost, or merely unmapped (or
// never mapped).
#include "platform/window/x_error_rule.h"

#include <X11/X.h>
#include <X11/Xproto.h>

namespace platform::window {
namespace {

// GLX's own error numbers, counted from the extension's first error code.
constexpr int kGlxBadDrawable = 2;
constexpr int kGlxBadCurrentWindow = 5;
constexpr int kGlxBadCurrentDrawable = 11;
constexpr int kGlxBadWindow = 12;

bool is_glx_drawable_error(int error_code, int first_glx_error) {
  if (first_glx_error < 0) return false;
  const int glx_error = error_code - first_glx_error;
  return glx_error == kGlxBadDrawable || glx_error == kGlxBadCurrentWindow ||
         glx_error == kGlxBadCurrentDrawable || glx_error == kGlxBadWindow;
}

}  // namespace

XErrorVerdict judge_x_error(const XErrorFacts& error, int first_glx_error, ConnectionIds ours) {
  if (error.error_code == BadMatch && error.request_code == X_SetInputFocus) {
    return XErrorVerdict::kFocusMissed;
  }
  const bool about_a_window = error.error_code == BadWindow || error.error_code == BadDrawable ||
                              is_glx_drawable_error(error.error_code, first_glx_error);
  if (!ours.contain(error.resource)) return XErrorVerdict::kFault;
  if (about_a_window) return XErrorVerdict::kWindowLost;
  if (error.error_code == BadGC || error.error_code == BadPixmap) {
    return XErrorVerdict::kMadeTooLate;
  }
  return XErrorVerdict::kFault;
}

}  // namespace platform::window
