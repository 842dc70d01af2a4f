// The key listener's connection. Detectable auto-repeat makes a held key repeat as presses alone;
// XLookupString applies Shift, Caps Lock and Num Lock to the keysym and gives the typed text.
#include "platform/window/key_listener.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/window/window_thread_check.h"
#include "platform/window/x_errors.h"

namespace platform::window {

static_assert(kKeysymReturn == XK_Return && kKeysymPause == XK_Pause &&
              kKeysymScrollLock == XK_Scroll_Lock && kKeysymBreak == XK_Break &&
              kKeysymKeypadEnter == XK_KP_Enter && kKeysymNumLock == XK_Num_Lock &&
              kKeysymKeypadBegin == XK_KP_Begin && kKeysymF11 == XK_F11 &&
              kKeysymKeypadDelete == XK_KP_Delete && kKeysymDelete == XK_Delete);

KeyListener::~KeyListener() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool KeyListener::open(Display* main_display, Window window) {
  ASSERT_WINDOW_THREAD();
  display_ = XOpenDisplay(DisplayString(main_display));
  if (display_ == nullptr) return false;
  window_ = window;
  XSelectInput(display_, window,
               KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask);
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display_, True, &supported);
  num_lock_mask_ = XkbKeysymToModifiers(display_, XK_Num_Lock);
  XFlush(display_);
  return true;
}

void KeyListener::hold_keys() {
  ASSERT_WINDOW_THREAD();
  if (display_ == nullptr || keys_held_) return;
  // Every key is reported as the main window's while the grab lasts.
  keys_held_ = XGrabKeyboard(display_, window_, False, GrabModeAsync, GrabModeAsync, CurrentTime) ==
               GrabSuccess;
}

void KeyListener::follow_box(Window box) {
  ASSERT_WINDOW_THREAD();
  if (display_ == nullptr) return;
  box_ = box;
  XSelectInput(display_, box,
               KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask);
  // Its FocusIn may have passed before we listened.
  Window focus = None;
  int revert_to = 0;
  XGetInputFocus(display_, &focus, &revert_to);
  if (focus == box) release_keys();
  XFlush(display_);
}

void KeyListener::release_keys() {
  ASSERT_WINDOW_THREAD();
  if (display_ == nullptr || !keys_held_) return;
  keys_held_ = false;
  XUngrabKeyboard(display_, CurrentTime);
  XFlush(display_);
}

int KeyListener::fd() const {
  return display_ != nullptr ? ConnectionNumber(display_) : -1;
}

bool KeyListener::pending() {
  return display_ != nullptr && XPending(display_) > 0;
}

std::vector<KeyAction> KeyListener::drain() {
  ASSERT_WINDOW_THREAD();
  std::vector<KeyAction> actions;
  if (display_ == nullptr) return actions;
  while (XPending(display_) > 0) {
    XEvent event{};
    XNextEvent(display_, &event);
    switch (event.type) {
      case KeyPress:
        if (const auto action = on_key_press(event.xkey)) actions.push_back(*action);
        break;
      case KeyRelease:
        on_key_release(event.xkey);
        break;
      case FocusIn:
        if (event.xfocus.window == box_) release_keys();
        break;
      case FocusOut:
        // Releases while another window has the keyboard never reach us.
        forget_held_keys();
        break;
      case DestroyNotify:
        // The main window or a box; a box the program closed itself is no longer looked for.
        note_window_lost(event.xdestroywindow.window);
        break;
      default:
        break;
    }
  }
  return actions;
}

std::optional<KeyAction> KeyListener::on_key_press(XKeyEvent& event) {
  const unsigned keycode = event.keycode & 0xFFu;
  KeyStroke press;
  press.is_repeat = held_.test(keycode);
  held_.set(keycode);
  char text[8] = {};
  KeySym keysym = NoSymbol;
  const int length = XLookupString(&event, text, sizeof text, &keysym, nullptr);
  press.keysym = static_cast<uint32_t>(keysym);
  if (length > 0) press.text = static_cast<unsigned char>(text[0]);
  press.ctrl = (event.state & ControlMask) != 0;
  press.alt = (event.state & Mod1Mask) != 0;
  const KeyAction action = map_key_press(press);
  if (keysym == XK_Num_Lock && action.command == KeyCommand::kPause && !press.is_repeat) {
    num_lock_chord_keycode_ = keycode;
    num_lock_was_on_ = (event.state & num_lock_mask_) != 0;
  }
  if (action.command == KeyCommand::kNone) return std::nullopt;
  return action;
}

void KeyListener::on_key_release(const XKeyEvent& event) {
  const unsigned keycode = event.keycode & 0xFFu;
  held_.reset(keycode);
  if (keycode == num_lock_chord_keycode_) restore_num_lock();
}

void KeyListener::forget_held_keys() {
  held_.reset();
  restore_num_lock();
}

// At the release: the server toggles the lock at the press or the release of the key, so only
// then is the state final.
void KeyListener::restore_num_lock() {
  if (num_lock_chord_keycode_ == 0) return;
  num_lock_chord_keycode_ = 0;
  if (num_lock_mask_ == 0) return;
  XkbLockModifiers(display_, XkbUseCoreKbd, num_lock_mask_, num_lock_was_on_ ? num_lock_mask_ : 0);
  XFlush(display_);
}

}  // namespace platform::window
