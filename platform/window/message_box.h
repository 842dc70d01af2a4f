// Our own message boxes, freeglut windows of their own: the runtime-error report (Yes/No), the
// critical-error box (OK) and the "Alert" box. They answer to the mouse and to the keys of
// MessageBoxKeys; the close button answers a box with OK alone. A box's way out is No, or OK where
// OK is all it has: a stop, or the box destroyed from outside, answers it so. A box stays above the
// other windows, takes the keyboard as it opens, and the keys typed in the main window while it is
// open answer it too. The main window goes on being shown meanwhile, and is freeglut's current
// window again whenever a call returns. Window thread only.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/key_queue.h"
#include "platform/window/dialog_slot.h"
#include "platform/window/key_listener.h"
#include "platform/window/main_window_ids.h"
#include "platform/window/message_box_keys.h"

namespace platform::window {

class MessageBoxes {
 public:
  // The main window the boxes belong to, and its key stream: attached before the first box opens,
  // and both outlive the boxes.
  void attach(const MainWindowIds& main, KeyListener& key_listener) {
    main_ = &main;
    key_listener_ = &key_listener;
  }
  // Opens a box; on_answer runs once with true for Yes or OK.
  void open(const DialogRequest& request, std::function<void(bool)> on_answer);
  // Opens the box the program thread asks for in the dialog slot, if it asks; its answer goes
  // back there.
  void open_requested();
  // A key of the main window's key stream, which carries the boxes' keys too: true when a box is
  // open and takes it, so that it never reaches the key queue.
  bool take_key(KeyPair key);
  bool empty() const { return boxes_.empty(); }
  // The main window was raised (full screen without a window manager): the boxes go back above it.
  void keep_above_main_window();
  // The close button of a box was pressed.
  void close_button(Window window);
  // The program is to stop: every open box is answered by its way out, and a box asked for is
  // answered No without being opened, so the program thread can park.
  void end_for_stop();
  // A window is gone: when it was a box, the box is answered by its way out.
  void lost(Window window);

  // freeglut's callbacks of the box that is current.
  void on_display();
  void on_mouse(int button, int state, int x, int y);

  struct Button {
    std::string label;
    bool answer = false;
    int x = 0, y = 0;  // top left, in the box's own coordinates (y downwards)
    bool contains(int px, int py) const;
  };

 private:
  struct OpenBox {
    int glut_window = 0;
    Window window = None;
    DialogButtons buttons = DialogButtons::kOk;
    std::vector<std::string> lines;
    std::vector<Button> button_row;
    int width = 0, height = 0;
    MessageBoxKeys keys{DialogButtons::kOk};
    bool shown = false;    // drawn once: mapped, and taken by the window manager if one runs
    bool focused = false;  // given the keyboard
    std::function<void(bool)> on_answer;
  };

  std::optional<size_t> current_box() const;
  std::optional<size_t> box_of(Window window) const;
  void answer(size_t index, bool yes);
  void take_way_out(size_t index);
  void press_key(size_t index, KeyPair key);

  const MainWindowIds* main_ = nullptr;
  KeyListener* key_listener_ = nullptr;
  std::vector<OpenBox> boxes_;
};

}  // namespace platform::window
