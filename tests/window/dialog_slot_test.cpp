// The program thread waits in the dialog slot until the window thread answers; the window thread
// sees each request once.
#include "platform/window/dialog_slot.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using platform::window::DialogButtons;
using platform::window::DialogRequest;
using platform::window::DialogSlot;

bool ask_and_answer(DialogSlot& slot, bool answer) {
  bool result = !answer;
  std::thread program([&] {
    result = slot.ask(DialogRequest{DialogButtons::kYesNo, "Unhandled Error #5",
                                    "Line:231\nIllegal function call\nContinue?"});
  });
  std::optional<DialogRequest> request;
  while (!(request = slot.take_request())) std::this_thread::yield();
  EXPECT_EQ(request->caption, "Unhandled Error #5");
  EXPECT_EQ(request->buttons, DialogButtons::kYesNo);
  EXPECT_FALSE(slot.take_request().has_value());  // taken once
  slot.answer(answer);
  program.join();
  return result;
}

TEST(DialogSlot, CarriesTheAnswerBackEachTime) {
  DialogSlot slot;
  EXPECT_FALSE(slot.take_request().has_value());
  EXPECT_TRUE(ask_and_answer(slot, true));
  EXPECT_FALSE(ask_and_answer(slot, false));
  EXPECT_TRUE(ask_and_answer(slot, true));
}

// Once the window is gone nobody can show a box: a request is answered No whether it was only
// posted or already shown, and with no request there is nothing to answer.
TEST(DialogSlot, AWindowGoneAnswersNoToARequestPostedOrShown) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "posted");
    DialogSlot slot;
    EXPECT_FALSE(slot.answer_no_to_any());
    bool result = true;
    std::thread program([&] { result = slot.ask(DialogRequest{DialogButtons::kYesNo, "", ""}); });
    if (shown) {
      while (!slot.take_request()) std::this_thread::yield();
      EXPECT_TRUE(slot.answer_no_to_any());
    } else {
      while (!slot.answer_no_to_any()) std::this_thread::yield();
    }
    program.join();
    EXPECT_FALSE(result);
  }
}

}  // namespace
