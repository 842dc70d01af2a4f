// Turning the window's key events into what the layer does with them: a key pair for the key queue,
// or one of the keys that act at once (Pause, Ctrl+Break, Alt+Enter). GL-free, so the whole table
// is unit-tested; the window code only forwards freeglut's and Xlib's values.
#pragma once

#include <cstdint>

#include "platform/core/key_queue.h"

namespace platform::window {

enum class KeyCommand {
  kNone,            // the key does nothing (a modifier alone, Num Lock, Alt+Enter's duplicate)
  kQueue,           // append the pair to the key queue
  kPause,           // Pause, Ctrl+Num Lock: hold the program at its next boundary
  kClose,           // Ctrl+Break, Ctrl+Scroll Lock: stop at the next boundary
  kFullScreenStep,  // Alt+Enter: the next full-screen variant, or back to the window
};

struct KeyAction {
  KeyCommand command = KeyCommand::kNone;
  KeyPair pair{};
};

// Modifier bits as freeglut's glutGetModifiers reports them.
inline constexpr int kModifierShift = 1;
inline constexpr int kModifierCtrl = 2;
inline constexpr int kModifierAlt = 4;

// freeglut's special-key codes (glutSpecialFunc).
enum SpecialKey : int {
  kKeyF1 = 1,
  kKeyF10 = 10,
  kKeyF11 = 11,
  kKeyF12 = 12,
  kKeyLeft = 100,
  kKeyUp = 101,
  kKeyRight = 102,
  kKeyDown = 103,
  kKeyPageUp = 104,
  kKeyPageDown = 105,
  kKeyHome = 106,
  kKeyEnd = 107,
  kKeyInsert = 108,
  kKeyNumLock = 0x6D,
  kKeyBegin = 0x6E,  // keypad 5 with Num Lock off
  kKeyDelete = 0x6F,
};

// X keysyms of the keys freeglut never passes on, seen through a second connection.
inline constexpr uint32_t kKeysymReturn = 0xFF0D;
inline constexpr uint32_t kKeysymPause = 0xFF13;
inline constexpr uint32_t kKeysymScrollLock = 0xFF14;
inline constexpr uint32_t kKeysymBreak = 0xFF6B;
inline constexpr uint32_t kKeysymKeypadEnter = 0xFF8D;

// A key with a character (glutKeyboardFunc).
KeyAction map_character_key(uint8_t character, int modifiers);
// A key without one (glutSpecialFunc): 0 and the PC keyboard's scan code.
KeyAction map_special_key(int special_key, int modifiers);
// A key press seen by the second connection. is_repeat is set for the automatic repeats of a key
// held down, which never step the full-screen variants.
KeyAction map_listener_key(uint32_t keysym, bool ctrl, bool alt, bool is_repeat);

}  // namespace platform::window
