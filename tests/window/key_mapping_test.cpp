// Every key press of the main window becomes either one key pair (characters as they are,
// Ctrl+letter as the letter in the case Shift and Caps Lock give it, keys without a character as 0
// and their PC scan code) or one command.
#include "platform/window/key_mapping.h"

#include <gtest/gtest.h>

namespace {

using platform::window::KeyAction;
using platform::window::KeyCommand;
using platform::window::KeyStroke;
namespace w = platform::window;

constexpr bool kCtrl = true;
constexpr bool kAlt = true;
constexpr bool kRepeat = true;

struct Case {
  int line;
  KeyStroke press;
  KeyCommand command;
  uint8_t queued_character = 0;
  uint8_t queued_scan_code = 0;
};

void check(const Case& c) {
  SCOPED_TRACE(c.line);
  const KeyAction action = w::map_key_press(c.press);
  EXPECT_EQ(action.command, c.command);
  if (c.command != KeyCommand::kQueue) return;
  EXPECT_EQ(action.pair.character, c.queued_character);
  EXPECT_EQ(action.pair.scan_code, c.queued_scan_code);
}

TEST(KeyMapping, CharacterKeys) {
  const Case cases[] = {
      {__LINE__, {'+', '+'}, KeyCommand::kQueue, 43},
      {__LINE__, {'-', '-'}, KeyCommand::kQueue, 45},
      {__LINE__, {'A', 'A'}, KeyCommand::kQueue, 'A'},     // Shift or Caps Lock: X gave the case
      {__LINE__, {0xFFB7, '7'}, KeyCommand::kQueue, '7'},  // keypad 7 with Num Lock on
      {__LINE__, {w::kKeysymReturn, 13}, KeyCommand::kQueue, 13},
      {__LINE__, {w::kKeysymKeypadEnter, 13}, KeyCommand::kQueue, 13},
      {__LINE__, {w::kKeysymReturn, 13, kCtrl}, KeyCommand::kQueue, 13},  // Ctrl+Enter
      {__LINE__, {w::kKeysymLinefeed, 10}, KeyCommand::kQueue, 13},
      {__LINE__, {0xFF08, 8}, KeyCommand::kQueue, 8},         // Backspace
      {__LINE__, {0xFF08, 8, kCtrl}, KeyCommand::kQueue, 8},  // Ctrl+Backspace
      {__LINE__, {0xFF09, 9, kCtrl}, KeyCommand::kQueue, 9},  // Ctrl+Tab
      {__LINE__, {0xFF1B, 27}, KeyCommand::kQueue, 27},       // Esc
      {__LINE__, {'[', 27, kCtrl}, KeyCommand::kQueue, 27},   // Ctrl+[ is Esc's code
      {__LINE__, {'a', 'a', false, kAlt}, KeyCommand::kQueue, 'a'},
      {__LINE__, {'7', '7', false, false, kRepeat}, KeyCommand::kQueue, '7'},  // repeats count
      {__LINE__, {w::kKeysymDelete, 127}, KeyCommand::kQueue, 0, 83},  // Delete has no character
  };
  for (const Case& c : cases) check(c);
}

TEST(KeyMapping, CtrlLetterGivesTheLetterItsKeysymNames) {
  const Case cases[] = {
      {__LINE__, {'a', 1, kCtrl}, KeyCommand::kQueue, 'a'},
      {__LINE__, {'z', 26, kCtrl}, KeyCommand::kQueue, 'z'},
      {__LINE__, {'C', 3, kCtrl}, KeyCommand::kQueue, 'C'},  // with Shift or Caps Lock
      // Their control codes are those of Enter, Backspace and Tab; Ctrl+J is a line end.
      {__LINE__, {'m', 13, kCtrl}, KeyCommand::kQueue, 'm'},
      {__LINE__, {'h', 8, kCtrl}, KeyCommand::kQueue, 'h'},
      {__LINE__, {'I', 9, kCtrl}, KeyCommand::kQueue, 'I'},
      {__LINE__, {'j', 10, kCtrl}, KeyCommand::kQueue, 13},  // Ctrl+J ends a line as Enter does
      {__LINE__, {'J', 10, kCtrl}, KeyCommand::kQueue, 13},
  };
  for (const Case& c : cases) check(c);
}

TEST(KeyMapping, KeysWithoutACharacterGiveScanCodes) {
  const Case cases[] = {
      {__LINE__, {w::kKeysymF1}, KeyCommand::kQueue, 0, 59},
      {__LINE__, {w::kKeysymF10}, KeyCommand::kQueue, 0, 68},
      {__LINE__, {w::kKeysymF11}, KeyCommand::kQueue, 0, 133},
      {__LINE__, {w::kKeysymF12}, KeyCommand::kQueue, 0, 134},
      {__LINE__, {w::kKeysymUp}, KeyCommand::kQueue, 0, 72},
      {__LINE__, {w::kKeysymLeft}, KeyCommand::kQueue, 0, 75},
      {__LINE__, {w::kKeysymRight}, KeyCommand::kQueue, 0, 77},
      {__LINE__, {w::kKeysymDown}, KeyCommand::kQueue, 0, 80},
      {__LINE__, {w::kKeysymHome}, KeyCommand::kQueue, 0, 71},
      {__LINE__, {w::kKeysymEnd}, KeyCommand::kQueue, 0, 79},
      {__LINE__, {w::kKeysymPageUp}, KeyCommand::kQueue, 0, 73},
      {__LINE__, {w::kKeysymPageDown}, KeyCommand::kQueue, 0, 81},
      {__LINE__, {w::kKeysymInsert}, KeyCommand::kQueue, 0, 82},
      // The keypad with Num Lock off.
      {__LINE__, {w::kKeysymKeypadHome}, KeyCommand::kQueue, 0, 71},
      {__LINE__, {w::kKeysymKeypadBegin}, KeyCommand::kQueue, 0, 76},
      {__LINE__, {w::kKeysymKeypadPageDown}, KeyCommand::kQueue, 0, 81},
      {__LINE__, {w::kKeysymKeypadInsert}, KeyCommand::kQueue, 0, 82},
      {__LINE__, {w::kKeysymKeypadDelete}, KeyCommand::kQueue, 0, 83},
      // Nothing queued.
      {__LINE__, {w::kKeysymShiftLeft}, KeyCommand::kNone},
      {__LINE__, {0xFFE5}, KeyCommand::kNone},  // Caps Lock
      {__LINE__, {0xFE20}, KeyCommand::kNone},  // Shift+Tab
      {__LINE__, {w::kKeysymNumLock}, KeyCommand::kNone},
  };
  for (const Case& c : cases) check(c);
}

TEST(KeyMapping, KeysThatActAtOnce) {
  const Case cases[] = {
      {__LINE__, {w::kKeysymPause}, KeyCommand::kPause},
      {__LINE__, {w::kKeysymNumLock, -1, kCtrl}, KeyCommand::kPause},
      {__LINE__, {w::kKeysymPause, -1, kCtrl}, KeyCommand::kClose},  // Ctrl+Break
      {__LINE__, {w::kKeysymBreak, -1, kCtrl}, KeyCommand::kClose},
      {__LINE__, {w::kKeysymScrollLock, -1, kCtrl}, KeyCommand::kClose},
      {__LINE__, {w::kKeysymScrollLock}, KeyCommand::kNone},
      {__LINE__, {w::kKeysymReturn, 13, false, kAlt}, KeyCommand::kFullScreenStep},
      {__LINE__, {w::kKeysymKeypadEnter, 13, false, kAlt}, KeyCommand::kFullScreenStep},
      // Held: one step only, and the repeats are not queued either.
      {__LINE__, {w::kKeysymReturn, 13, false, kAlt, kRepeat}, KeyCommand::kNone},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
