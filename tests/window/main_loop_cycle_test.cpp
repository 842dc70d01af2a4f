// The main-loop thread's pass: it answers the screen-change request before touching the screen,
// converts a changed screen when the program thread waits (so an edit of several drawing steps
// shows whole), holds it back while the program draws until the 32 ms cadence falls due, drops a
// frame that the program drew into meanwhile, keeps frames 16 ms apart, turns a close request into
// the stop request, and asks for the end of the process only once the program thread has parked
// and the timer-event thread has ended.
#include "platform/window/main_loop_cycle.h"

#include <gtest/gtest.h>

#include "platform/core/layer_state.h"
#include "platform/core/screen.h"
#include "platform/core/thread_wakeups.h"
#include "platform/core/verbs.h"
#include "platform/window/palette_conversion.h"
#include "platform/window/program_waits.h"
#include "support/test_host.h"

namespace {

using platform::window::display_buffers;
using platform::window::kUntilWoken;
using platform::window::MainLoopCycle;

void draw_something() {
  platform::screen().set_pixel(5, 5, platform::screen().pixel(5, 5) ^ 1u);
  platform::screen().mark_changed();
}

class MainLoopCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    while (display_buffers().take_newest_ready() != nullptr) {
    }
    platform::main_loop_wake().consume();
    waits.begin_wait();  // the program thread waits unless a test says otherwise
  }
  // Converts as the real pass does; when asked to, the program thread leaves its wait and draws
  // while the screen is being read.
  void convert(const platform::Screen& source, platform::window::DisplayBuffer& buffer) {
    platform::window::convert_screen(source, buffer);
    if (!draw_during_conversion) return;
    waits.end_wait();
    draw_something();
  }

  testing_support::LayerFixture layer;
  platform::window::ProgramWaits waits;
  bool draw_during_conversion = false;
  MainLoopCycle loop{
      waits, [this](const platform::Screen& source, platform::window::DisplayBuffer& buffer) {
        convert(source, buffer);
      }};
};

TEST_F(MainLoopCycleTest, ConvertsTheStartScreenAtTheFirstWaitAndThenOnlyChanges) {
  EXPECT_EQ(loop.run(1000), kUntilWoken);
  const platform::window::DisplayBuffer* frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->height, 400);  // the start-up text screen
  EXPECT_EQ(loop.run(1050), kUntilWoken) << "nothing changed: sleep until woken";
  EXPECT_FALSE(display_buffers().has_newer_ready());

  platform::screen().set_pixel(5, 5, 14);
  platform::screen().mark_changed();
  EXPECT_EQ(loop.run(1060), kUntilWoken);
  frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->pixels[5u * 640u + 5u], platform::window::opaque_word(platform::ega_color(62)));
}

// After a frame at 1000, the screen changes and the pass first sees it at first_seen_ms while the
// program draws; at now_ms the program waits or draws, and may draw during the conversion.
struct ConversionCase {
  const char* what;
  int64_t first_seen_ms;
  int64_t now_ms;
  bool waiting;
  bool draw_during_conversion;
  bool frame_shown;
  int64_t wake_at_ms;
};

TEST_F(MainLoopCycleTest, ConvertsAtTheProgramsWaitsAndOnTheCadenceWhileItDraws) {
  // clang-format off
  const ConversionCase cases[] = {
      // what                                         seen  now   wait   draws  frame  wake at
      {"a wait shows the change at once",             1040, 1041, true,  false, true,  kUntilWoken},
      {"drawing holds it back until the cadence",     1040, 1071, false, false, false, 1072},
      {"drawing past the cadence shows progress",     1040, 1072, false, false, true,  kUntilWoken},
      {"frames stay 16 ms apart",                     1005, 1010, true,  false, false, 1016},
      {"a frame drawn into meanwhile is dropped",     1040, 1041, true,  true,  false, 1057},
      {"unless the cadence is due: progress",         1040, 1072, true,  true,  true,  1088},
      {"drawing without a wait past the cadence too", 1040, 1072, false, true,  true,  1088},
  };
  // clang-format on
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::reset_layer();
    platform::window::ProgramWaits case_waits;
    bool drawing_now = false;
    MainLoopCycle cycle(case_waits,
                        [&](const platform::Screen& source, platform::window::DisplayBuffer& b) {
                          platform::window::convert_screen(source, b);
                          if (!drawing_now) return;
                          if (platform::window::ProgramWaits::is_waiting(case_waits.word()))
                            case_waits.end_wait();
                          draw_something();
                        });
    case_waits.begin_wait();
    ASSERT_EQ(cycle.run(1000), kUntilWoken);
    ASSERT_NE(display_buffers().take_newest_ready(), nullptr);
    case_waits.end_wait();
    draw_something();
    cycle.run(c.first_seen_ms);
    ASSERT_FALSE(display_buffers().has_newer_ready());
    if (c.waiting) case_waits.begin_wait();
    drawing_now = c.draw_during_conversion;
    EXPECT_EQ(cycle.run(c.now_ms), c.wake_at_ms);
    EXPECT_EQ(display_buffers().take_newest_ready() != nullptr, c.frame_shown);
    while (display_buffers().take_newest_ready() != nullptr) {
    }
  }
}

TEST_F(MainLoopCycleTest, AHeldBackChangeWakesTheLoopAtTheNextWaitOnly) {
  loop.run(1000);
  waits.end_wait();
  waits.begin_wait();
  EXPECT_FALSE(platform::main_loop_wake().consume()) << "nothing held back: waits wake nobody";
  waits.end_wait();

  draw_something();
  EXPECT_EQ(loop.run(1100), 1132);
  EXPECT_FALSE(platform::main_loop_wake().consume());
  waits.begin_wait();
  EXPECT_TRUE(platform::main_loop_wake().consume()) << "the wait the change was held for";
  EXPECT_EQ(loop.run(1101), kUntilWoken);
  EXPECT_TRUE(display_buffers().has_newer_ready());
  waits.end_wait();
  waits.begin_wait();
  EXPECT_FALSE(platform::main_loop_wake().consume()) << "once shown, waits wake nobody again";
}

TEST_F(MainLoopCycleTest, AFrameDroppedForDrawingIsTakenAgainAtTheNextWait) {
  loop.run(1000);
  display_buffers().take_newest_ready();
  draw_something();
  draw_during_conversion = true;
  EXPECT_EQ(loop.run(1100), 1116);
  EXPECT_FALSE(display_buffers().has_newer_ready());
  draw_during_conversion = false;
  waits.begin_wait();
  EXPECT_EQ(loop.run(1116), kUntilWoken);
  const platform::window::DisplayBuffer* frame = display_buffers().take_newest_ready();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->pixels[5u * 640u + 5u],
            platform::window::opaque_word(
                platform::screen().palette_entry(platform::screen().pixel(5, 5))));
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
  platform::acknowledge_exit(platform::LifecycleEvent::kProgramParked);
  loop.run(2);
  EXPECT_FALSE(platform::process_end_requested());
  EXPECT_FALSE(platform::process_end_requested()) << "the main-loop thread goes on";
  platform::acknowledge_exit(platform::LifecycleEvent::kTimerEnded);
  loop.run(3);
  EXPECT_TRUE(platform::process_end_requested());
  EXPECT_TRUE(platform::process_end_requested()) << "the main-loop thread ends";
}

TEST_F(MainLoopCycleTest, TheCloseButtonStopsTheProgramToo) {
  platform::request_close();  // what the close hook calls for the main window
  loop.run(0);
  EXPECT_TRUE(platform::stop_requested());
  EXPECT_TRUE(platform::layer_state.event_pending.load());
}

}  // namespace
