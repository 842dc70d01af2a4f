// What a key does in a message box: which button has the focus and whether the key answers the
// box. Keys arrive as key pairs, whichever window they were typed in, so the keys typed while a box
// opens answer it as well. GL-free, so it is unit-tested.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/core/key_queue.h"
#include "platform/window/dialog_slot.h"

namespace platform::window {

class MessageBoxKeys {
 public:
  explicit MessageBoxKeys(DialogButtons buttons) : buttons_(buttons) {}

  struct Outcome {
    bool focus_moved = false;
    std::optional<bool> answer;  // true for Yes or OK
  };

  // A Yes/No box: Y and N answer, Enter and Space press the focused button, Tab and the arrow keys
  // move the focus to the other button. An OK box: Enter, Space, Esc and O press OK.
  Outcome press(KeyPair key);

  // 0 for Yes (or OK), 1 for No. Yes has the focus when the box opens.
  size_t focused() const { return focused_; }
  // The answer of each button, in the order they stand.
  bool answer_of(size_t button) const { return button == 0; }

 private:
  DialogButtons buttons_;
  size_t focused_ = 0;
};

}  // namespace platform::window
