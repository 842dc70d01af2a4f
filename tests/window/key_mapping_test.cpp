// Every key the window receives becomes either one key pair (characters as they are, Ctrl+letter
// as the letter, keys without a character as 0 and their PC scan code) or one command.
#include "platform/window/key_mapping.h"

#include <gtest/gtest.h>

namespace {

using platform::window::KeyAction;
using platform::window::KeyCommand;
namespace w = platform::window;

constexpr int kCtrl = w::kModifierCtrl;
constexpr int kShift = w::kModifierShift;
constexpr int kAlt = w::kModifierAlt;

struct CharacterCase {
  int line;
  uint8_t character;
  int modifiers;
  KeyCommand command;
  uint8_t queued_character;
  uint8_t queued_scan_code;
};

const CharacterCase kCharacterCases[] = {
    {__LINE__, '+', 0, KeyCommand::kQueue, 43, 0},
    {__LINE__, '-', 0, KeyCommand::kQueue, 45, 0},
    {__LINE__, '7', kShift, KeyCommand::kQueue, '7', 0},  // what X made of the key stands
    {__LINE__, 13, 0, KeyCommand::kQueue, 13, 0},
    {__LINE__, 13, kCtrl, KeyCommand::kQueue, 13, 0},   // Ctrl+Enter
    {__LINE__, 10, kCtrl, KeyCommand::kQueue, 13, 0},   // Ctrl+J
    {__LINE__, 8, 0, KeyCommand::kQueue, 8, 0},         // Backspace
    {__LINE__, 8, kCtrl, KeyCommand::kQueue, 8, 0},     // Ctrl+Backspace (and Ctrl+H)
    {__LINE__, 9, kCtrl, KeyCommand::kQueue, 9, 0},     // Ctrl+Tab (and Ctrl+I)
    {__LINE__, 1, kCtrl, KeyCommand::kQueue, 'a', 0},   // Ctrl+A
    {__LINE__, 26, kCtrl, KeyCommand::kQueue, 'z', 0},  // Ctrl+Z
    {__LINE__, 3, kCtrl | kShift, KeyCommand::kQueue, 'C', 0},
    {__LINE__, 27, 0, KeyCommand::kQueue, 27, 0},   // Esc
    {__LINE__, 127, 0, KeyCommand::kQueue, 0, 83},  // Delete has no character
    {__LINE__, 13, kAlt, KeyCommand::kNone, 0, 0},  // Alt+Enter is never queued
};

TEST(KeyMapping, CharacterKeys) {
  for (const CharacterCase& c : kCharacterCases) {
    SCOPED_TRACE(c.line);
    const KeyAction action = w::map_character_key(c.character, c.modifiers);
    EXPECT_EQ(action.command, c.command);
    if (c.command != KeyCommand::kQueue) continue;
    EXPECT_EQ(action.pair.character, c.queued_character);
    EXPECT_EQ(action.pair.scan_code, c.queued_scan_code);
  }
}

TEST(KeyMapping, SpecialKeysGiveScanCodes) {
  struct Case {
    int line;
    int key;
    uint8_t scan_code;  // 0: nothing queued
  };
  const Case cases[] = {
      {__LINE__, w::kKeyF1, 59},
      {__LINE__, 10, 68},   // F10
      {__LINE__, 11, 133},  // F11
      {__LINE__, w::kKeyF12, 134},
      {__LINE__, w::kKeyUp, 72},
      {__LINE__, w::kKeyLeft, 75},
      {__LINE__, w::kKeyRight, 77},
      {__LINE__, w::kKeyDown, 80},
      {__LINE__, w::kKeyHome, 71},
      {__LINE__, w::kKeyEnd, 79},
      {__LINE__, w::kKeyPageUp, 73},
      {__LINE__, w::kKeyPageDown, 81},
      {__LINE__, w::kKeyInsert, 82},
      {__LINE__, w::kKeyDelete, 83},
      {__LINE__, w::kKeyBegin, 76},
      {__LINE__, w::kKeyNumLock, 0},
      {__LINE__, 0x70, 0},  // Shift alone
      {__LINE__, 0x74, 0},  // Alt alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const KeyAction action = w::map_special_key(c.key, 0);
    if (c.scan_code == 0) {
      EXPECT_EQ(action.command, KeyCommand::kNone);
      continue;
    }
    EXPECT_EQ(action.command, KeyCommand::kQueue);
    EXPECT_EQ(action.pair.character, 0);
    EXPECT_EQ(action.pair.scan_code, c.scan_code);
  }
}

TEST(KeyMapping, KeysThatActAtOnce) {
  EXPECT_EQ(w::map_special_key(w::kKeyNumLock, kCtrl).command, KeyCommand::kPause);
  struct Case {
    int line;
    uint32_t keysym;
    bool ctrl, alt, repeat;
    KeyCommand command;
  };
  const Case cases[] = {
      {__LINE__, w::kKeysymPause, false, false, false, KeyCommand::kPause},
      {__LINE__, w::kKeysymPause, true, false, false, KeyCommand::kClose},  // Ctrl+Break
      {__LINE__, w::kKeysymBreak, true, false, false, KeyCommand::kClose},
      {__LINE__, w::kKeysymScrollLock, true, false, false, KeyCommand::kClose},
      {__LINE__, w::kKeysymScrollLock, false, false, false, KeyCommand::kNone},
      {__LINE__, w::kKeysymReturn, false, true, false, KeyCommand::kFullScreenStep},
      {__LINE__, w::kKeysymKeypadEnter, false, true, false, KeyCommand::kFullScreenStep},
      {__LINE__, w::kKeysymReturn, false, true, true, KeyCommand::kNone},    // held: one step only
      {__LINE__, w::kKeysymReturn, false, false, false, KeyCommand::kNone},  // freeglut's key
      {__LINE__, 'a', true, false, false, KeyCommand::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(w::map_listener_key(c.keysym, c.ctrl, c.alt, c.repeat).command, c.command);
  }
}

}  // namespace
