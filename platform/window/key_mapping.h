// Turning the main window's key presses into what the layer does with them: a key pair for the key
// queue, or one of the keys that act at once (Pause, Ctrl+Break, Alt+Enter). Every press comes from
// one ordered stream of X key events; this table is GL-free and Xlib-free, so it is unit-tested
// whole, and the window code only forwards what XLookupString made of each press.
#pragma once

#include <cstdint>

#include "platform/core/key_queue.h"

namespace platform::window {

enum class KeyCommand {
  kNone,            // the key does nothing (a modifier alone, Num Lock, Alt+Enter's repeats)
  kQueue,           // append the pair to the key queue
  kPause,           // Pause, Ctrl+Num Lock: hold the program at its next boundary
  kClose,           // Ctrl+Break, Ctrl+Scroll Lock: stop at the next boundary
  kFullScreenStep,  // Alt+Enter: the next full-screen variant, or back to the window
};

struct KeyAction {
  KeyCommand command = KeyCommand::kNone;
  KeyPair pair{};
};

// One key press as XLookupString reports it.
struct KeyStroke {
  uint32_t keysym = 0;  // with Shift and Caps Lock already applied ('A' rather than 'a')
  int text = -1;        // the first byte of the text the press types, -1 when it types none
  bool ctrl = false;
  bool alt = false;
  bool is_repeat = false;  // an automatic repeat of a key held down
};

// X keysyms the table looks at.
inline constexpr uint32_t kKeysymLinefeed = 0xFF0A;
inline constexpr uint32_t kKeysymReturn = 0xFF0D;
inline constexpr uint32_t kKeysymPause = 0xFF13;
inline constexpr uint32_t kKeysymScrollLock = 0xFF14;
inline constexpr uint32_t kKeysymHome = 0xFF50;
inline constexpr uint32_t kKeysymLeft = 0xFF51;
inline constexpr uint32_t kKeysymUp = 0xFF52;
inline constexpr uint32_t kKeysymRight = 0xFF53;
inline constexpr uint32_t kKeysymDown = 0xFF54;
inline constexpr uint32_t kKeysymPageUp = 0xFF55;
inline constexpr uint32_t kKeysymPageDown = 0xFF56;
inline constexpr uint32_t kKeysymEnd = 0xFF57;
inline constexpr uint32_t kKeysymInsert = 0xFF63;
inline constexpr uint32_t kKeysymBreak = 0xFF6B;
inline constexpr uint32_t kKeysymNumLock = 0xFF7F;
inline constexpr uint32_t kKeysymKeypadEnter = 0xFF8D;
inline constexpr uint32_t kKeysymKeypadHome = 0xFF95;
inline constexpr uint32_t kKeysymKeypadLeft = 0xFF96;
inline constexpr uint32_t kKeysymKeypadUp = 0xFF97;
inline constexpr uint32_t kKeysymKeypadRight = 0xFF98;
inline constexpr uint32_t kKeysymKeypadDown = 0xFF99;
inline constexpr uint32_t kKeysymKeypadPageUp = 0xFF9A;
inline constexpr uint32_t kKeysymKeypadPageDown = 0xFF9B;
inline constexpr uint32_t kKeysymKeypadEnd = 0xFF9C;
inline constexpr uint32_t kKeysymKeypadBegin = 0xFF9D;  // keypad 5 with Num Lock off
inline constexpr uint32_t kKeysymKeypadInsert = 0xFF9E;
inline constexpr uint32_t kKeysymKeypadDelete = 0xFF9F;
inline constexpr uint32_t kKeysymF1 = 0xFFBE;
inline constexpr uint32_t kKeysymF10 = 0xFFC7;
inline constexpr uint32_t kKeysymF11 = 0xFFC8;
inline constexpr uint32_t kKeysymF12 = 0xFFC9;
inline constexpr uint32_t kKeysymShiftLeft = 0xFFE1;
inline constexpr uint32_t kKeysymDelete = 0xFFFF;

KeyAction map_key_press(const KeyStroke& press);

}  // namespace platform::window
