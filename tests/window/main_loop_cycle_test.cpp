// The main-loop thread's pass: it answers the screen-change request before touching the screen,
// converts only when the screen changed and at most once per 32 ms (telling when a put-off
// conversion falls due), turns a close request into the stop request, and asks for the end of the
// process only once the program thread has parked and the timer-event thread has ended.
#include <gtest/gtest.h>

#include "platform/core/runtime_flags.h"
#include "platform/core/screen.h"
#include "platform/core/verbs.h"
#include "platform/window/layer_threads.h"
#include "platform/window/palette_conversion.h"
#include "platform/window/process_end.h"
#include "support/test_host.h"

namespace {

using platform::window::display_buffers;
using platform::window::kUntilWoken;
using platform::window::MainLoopCycle;

class MainLoopCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    while (display_buffers().take_newest_ready() != nullptr) {
    }
  }
  testing_support::LayerFixture layer;
  MainLoopCycle loop;
};

TEST_F(MainLoopCycleTest, ConvertsAChangedScreenAtMostOncePer32Milliseconds) {
  EXPECT_EQ(loop.run(1000), kUntilWoken);
  const platform::window::DisplayBuffer* frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->height, 400);  // the start-up text screen
  EXPECT_EQ(loop.run(1050), kUntilWoken) << "nothing changed: sleep until woken";
  EXPECT_FALSE(display_buffers().has_newer_ready());

  platform::screen().set_pixel(5, 5, 14);
  platform::screen().mark_changed();
  EXPECT_EQ(loop.run(1060), kUntilWoken) << "more than 32 ms since the last: at once";
  frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->pixels[5u * 640u + 5u], platform::window::opaque_word(platform::ega_color(62)));

  platform::screen().mark_changed();
  EXPECT_EQ(loop.run(1070), 1092) << "put off until 32 ms after the last";
  EXPECT_FALSE(display_buffers().has_newer_ready());
  EXPECT_EQ(loop.run(1092), kUntilWoken);
  EXPECT_TRUE(display_buffers().has_newer_ready());
}

TEST_F(MainLoopCycleTest, AnswersTheScreenChangeRequestAndWaitsForItsEnd) {
  platform::screen().mark_changed();
  platform::layer_state.screen_change_request = platform::ScreenChange::kRequested;
  EXPECT_EQ(loop.run(0), kUntilWoken);
  EXPECT_EQ(platform::layer_state.screen_change_request.load(), platform::ScreenChange::kGranted);
  EXPECT_FALSE(display_buffers().has_newer_ready());
  loop.run(100);
  EXPECT_FALSE(display_buffers().has_newer_ready());  // the image is being replaced
  platform::screen().reset(platform::ScreenKind::kGraphics);
  platform::layer_state.screen_change_request = platform::ScreenChange::kNone;
  loop.run(200);
  const platform::window::DisplayBuffer* frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->height, 350);
}

TEST_F(MainLoopCycleTest, CloseRequestStopsTheProgramAndEndsTheProcessOnceAllHaveParked) {
  loop.run(0);
  EXPECT_FALSE(platform::stop_requested());
  platform::request_close();
  loop.run(1);
  EXPECT_TRUE(platform::stop_requested());
  EXPECT_TRUE(platform::layer_state.event_pending.load());
  platform::acknowledge_exit(platform::kProgramThreadParked);
  loop.run(2);
  EXPECT_FALSE(platform::window::requested_process_end().has_value());
  EXPECT_FALSE(loop.finished());
  platform::acknowledge_exit(platform::kTimerThreadEnded);
  loop.run(3);
  EXPECT_EQ(platform::window::requested_process_end(), 0);
  EXPECT_TRUE(loop.finished());
}

TEST_F(MainLoopCycleTest, TheCloseButtonStopsTheProgramToo) {
  platform::press_close_button();
  loop.run(0);
  EXPECT_TRUE(platform::stop_requested());
  EXPECT_TRUE(platform::layer_state.event_pending.load());
}

}  // namespace
