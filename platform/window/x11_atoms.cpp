// XInternAtom in its two forms.
#include "platform/window/x11_atoms.h"

namespace platform::window {

Atom atom(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

Atom existing_atom(Display* display, const char* name) {
  return XInternAtom(display, name, True);
}

}  // namespace platform::window
