// The keys of a message box: Y and N answer a Yes/No box, Enter and Space press the focused button,
// Tab and the arrows move the focus; an OK box answers OK to Enter, Space, Esc and O. Keys that
// mean nothing to a box leave it open.
#include "platform/window/message_box_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::KeyPair;
using platform::window::DialogButtons;
using platform::window::MessageBoxKeys;

constexpr KeyPair kEnter{13, 0};
constexpr KeyPair kSpace{' ', 0};
constexpr KeyPair kTab{9, 0};
constexpr KeyPair kEscape{27, 0};
constexpr KeyPair kUp{0, 72};
constexpr KeyPair kLeft{0, 75};
constexpr KeyPair kRight{0, 77};
constexpr KeyPair kDown{0, 80};
constexpr KeyPair kF1{0, 59};

KeyPair letter(char c) {
  return KeyPair{static_cast<uint8_t>(c), 0};
}

struct Case {
  int line;
  DialogButtons buttons;
  std::vector<KeyPair> keys;
  std::optional<bool> answer;  // nullopt: the box is still open after the keys
  size_t focused;              // the focused button at the end
};

TEST(MessageBoxKeys, AnswerAndFocusAfterEachSequence) {
  const auto kYesNo = DialogButtons::kYesNo;
  const auto kOk = DialogButtons::kOk;
  const Case cases[] = {
      {__LINE__, kYesNo, {letter('y')}, true, 0},
      {__LINE__, kYesNo, {letter('Y')}, true, 0},
      {__LINE__, kYesNo, {letter('n')}, false, 0},
      {__LINE__, kYesNo, {letter('N')}, false, 0},
      {__LINE__, kYesNo, {kEnter}, true, 0},  // Yes has the focus at first
      {__LINE__, kYesNo, {kSpace}, true, 0},
      {__LINE__, kYesNo, {kTab, kEnter}, false, 1},
      {__LINE__, kYesNo, {kRight, kSpace}, false, 1},
      {__LINE__, kYesNo, {kDown, kEnter}, false, 1},
      {__LINE__, kYesNo, {kLeft, kEnter}, false, 1},  // two buttons: every move goes across
      {__LINE__, kYesNo, {kUp, kEnter}, false, 1},
      {__LINE__, kYesNo, {kTab, kTab, kEnter}, true, 0},
      {__LINE__, kYesNo, {kRight, kLeft, kSpace}, true, 0},
      {__LINE__, kYesNo, {kTab, letter('y')}, true, 1},  // the letters do not follow the focus
      {__LINE__, kYesNo, {kEscape, letter('x'), letter('1'), kF1, letter('o')}, std::nullopt, 0},
      {__LINE__, kYesNo, {kTab}, std::nullopt, 1},
      {__LINE__, kOk, {kEnter}, true, 0},
      {__LINE__, kOk, {kSpace}, true, 0},
      {__LINE__, kOk, {kEscape}, true, 0},
      {__LINE__, kOk, {letter('o')}, true, 0},
      {__LINE__, kOk, {letter('O')}, true, 0},
      {__LINE__, kOk, {kTab, kRight, letter('y'), letter('n')}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MessageBoxKeys box(c.buttons);
    std::optional<bool> answer;
    for (size_t i = 0; i < c.keys.size(); ++i) {
      ASSERT_FALSE(answer.has_value()) << "answered before key " << i;
      const size_t focused_before = box.focused();
      const MessageBoxKeys::Outcome outcome = box.press(c.keys[i]);
      EXPECT_EQ(outcome.focus_moved, box.focused() != focused_before);
      answer = outcome.answer;
    }
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(box.focused(), c.focused);
  }
}

}  // namespace
