// Mesa's software renderer asks a window's size with XGetGeometry and uses the answer even when
// the request failed, as it does for a window destroyed from outside: it then takes whatever lay in
// its variables for the size, and corrupts the heap. This definition stands in for Xlib's (the
// program exports it, so the dynamic linker binds every library's call to it) and gives a failed
// request an empty answer: no size, nothing to draw.
#include <X11/Xlib.h>
#include <dlfcn.h>

extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y,
                               unsigned* width, unsigned* height, unsigned* border,
                               unsigned* depth) {
  using XlibGetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*,
                                     unsigned*, unsigned*, unsigned*);
  static const auto xlib =
      reinterpret_cast<XlibGetGeometry>(dlsym(RTLD_NEXT, "XGetGeometry"));
  *root = None;
  *x = *y = 0;
  *width = *height = *border = *depth = 0;
  return xlib(display, drawable, root, x, y, width, height, border, depth);
}
