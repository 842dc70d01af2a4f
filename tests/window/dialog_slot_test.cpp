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

}  // namespace
