// The main-loop thread's cycle: it answers the screen-change request before touching the screen,
// converts only every second cycle and only when the screen changed, turns a close request into
// the stop request, and asks for the end of the process only once the program thread has parked
// and the timer-event thread has ended.
#include <gtest/gtest.h>

#include "platform/core/runtime_flags.h"
#include "platform/core/screen.h"
#include "platform/window/layer_threads.h"
#include "platform/window/palette_conversion.h"
#include "platform/window/process_end.h"
#include "support/test_host.h"

namespace {

using platform::window::display_buffers;
using platform::window::MainLoopCycle;

class MainLoopCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::screen_change_request = 0;
    platform::window::close_button_pressed = false;
    while (display_buffers().take_newest_ready() != nullptr) {
    }
  }
  testing_support::LayerFixture layer;
  MainLoopCycle loop;
};

TEST_F(MainLoopCycleTest, ConvertsEverySecondCycleWhenTheScreenChanged) {
  loop.run(0);
  EXPECT_FALSE(display_buffers().has_newer_ready());
  loop.run(1);
  const platform::window::DisplayBuffer* frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->height, 400);  // the start-up text screen
  loop.run(3);
  EXPECT_FALSE(display_buffers().has_newer_ready());  // nothing changed
  platform::screen().set_pixel(5, 5, 14);
  platform::screen().mark_changed();
  loop.run(4);
  EXPECT_FALSE(display_buffers().has_newer_ready());
  loop.run(5);
  frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->pixels[5u * 640u + 5u], platform::window::opaque_word(platform::ega_color(62)));
}

TEST_F(MainLoopCycleTest, AnswersTheScreenChangeRequestAndWaitsForItsEnd) {
  platform::screen().mark_changed();
  platform::screen_change_request = 1;
  loop.run(1);
  EXPECT_EQ(platform::screen_change_request.load(), 2);
  EXPECT_FALSE(display_buffers().has_newer_ready());
  loop.run(3);
  EXPECT_FALSE(display_buffers().has_newer_ready());  // the image is being replaced
  platform::screen().reset(platform::ScreenKind::kGraphics);
  platform::screen_change_request = 0;
  loop.run(5);
  const platform::window::DisplayBuffer* frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->height, 350);
}

TEST_F(MainLoopCycleTest, CloseRequestStopsTheProgramAndEndsTheProcessOnceAllHaveParked) {
  loop.run(0);
  EXPECT_EQ(platform::stop_requested.load(), 0);
  platform::close_requested = 1;
  loop.run(1);
  EXPECT_EQ(platform::stop_requested.load(), 1);
  EXPECT_EQ(platform::event_pending.load(), 1);
  platform::exit_acknowledged |= platform::kProgramThreadParked;
  loop.run(2);
  EXPECT_FALSE(platform::window::requested_process_end().has_value());
  EXPECT_FALSE(loop.finished());
  platform::exit_acknowledged |= platform::kTimerThreadEnded;
  loop.run(3);
  EXPECT_EQ(platform::window::requested_process_end(), 0);
  EXPECT_TRUE(loop.finished());
}

TEST_F(MainLoopCycleTest, TheCloseButtonStopsTheProgramToo) {
  platform::window::close_button_pressed = true;
  loop.run(0);
  EXPECT_EQ(platform::stop_requested.load(), 1);
  EXPECT_EQ(platform::event_pending.load(), 1);
}

}  // namespace
