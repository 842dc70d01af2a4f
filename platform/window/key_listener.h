// Every key event of the main window, read from one ordered stream: a second X connection that
// selects the window's key presses and releases (it sees Pause, Break and Scroll Lock too, which
// freeglut never passes on), its focus changes and its destruction, which it notes as a lost
// window (x_errors.h), as it does a box's. Keys therefore take effect in the order they were
// pressed, whatever they do. Window thread only.
#pragma once

#include <X11/Xlib.h>

#include <bitset>
#include <optional>
#include <vector>

#include "platform/window/key_mapping.h"

namespace platform::window {

class KeyListener {
 public:
  KeyListener() = default;
  KeyListener(const KeyListener&) = delete;
  KeyListener& operator=(const KeyListener&) = delete;
  ~KeyListener();

  bool open(Display* main_display, Window window);
  // A message box is about to open: until it has the keyboard every key comes to this stream,
  // whichever window has it (a window manager may focus the box before we could listen to it, or
  // pass the focus through windows of its own, and a key typed then would be lost).
  void hold_keys();
  // The box is open: its key events join this stream, and its destruction is noted.
  void follow_box(Window box);
  // The box is gone.
  void release_keys();
  // The connection's descriptor to poll beside others, -1 when it is not open.
  int fd() const;
  // True when events wait, read or not yet read from the connection.
  bool pending();
  // The actions of the key presses that arrived since the last call, in the order pressed.
  std::vector<KeyAction> drain();

 private:
  std::optional<KeyAction> on_key_press(XKeyEvent& event);
  void on_key_release(const XKeyEvent& event);
  void forget_held_keys();
  void restore_num_lock();

  // Its own connection, and the main window's id beside it: the listener selects the window's
  // events and grabs the keyboard for it through this connection, which MainWindowIds does not
  // name (its display is freeglut's), so it keeps the pair it was opened with together.
  Display* display_ = nullptr;
  Window window_ = None;
  // Keys down as far as this window saw; a press of a key already down is an automatic repeat.
  std::bitset<256> held_;
  bool keys_held_ = false;
  Window box_ = None;  // the box whose focus ends the keyboard grab
  // Ctrl+Num Lock pauses; the Num Lock state from before the chord is put back at its release.
  unsigned num_lock_mask_ = 0;
  unsigned num_lock_chord_keycode_ = 0;
  bool num_lock_was_on_ = false;
};

}  // namespace platform::window
