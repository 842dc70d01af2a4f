// The main-loop thread's sleep until a put-off conversion falls due: a verb it answers (a close,
// an exit acknowledgement, a screen-change request) ends it at once, while the program thread's
// drawing, already known to it, does not. And replace_screen sleeps until the grant.
#include "platform/core/thread_wakeups.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/layer_state.h"
#include "platform/core/screen.h"
#include "platform/core/verbs.h"
#include "support/test_host.h"

namespace {

using platform::MainLoopSleep;

class ThreadWakeups : public ::testing::Test {
 protected:
  ThreadWakeups() { platform::main_loop_wake().consume(); }
  testing_support::LayerFixture layer;
};

struct SleepEnder {
  const char* what;
  std::function<void()> send;
};

const SleepEnder kSleepEnders[] = {
    {"a close", [] { platform::request_close(); }},
    {"the program thread parked",
     [] { platform::acknowledge_exit(platform::LifecycleEvent::kProgramParked); }},
    {"the timer-event thread ended",
     [] { platform::acknowledge_exit(platform::LifecycleEvent::kTimerEnded); }},
    {"a screen-change request", [] { platform::wake_for(platform::Change::kScreenChangeRequest); }},
};

TEST_F(ThreadWakeups, AVerbEndsAPutOffSleepAndDrawingDoesNot) {
  for (const SleepEnder& ender : kSleepEnders) {
    SCOPED_TRACE(ender.what);
    platform::reset_layer();
    std::atomic<bool> woke{false};
    platform::announce_main_loop_sleep();
    std::thread main_loop([&] {
      platform::main_loop_sleep_until_due(60'000);
      woke = true;
    });
    while (platform::layer_state.main_loop_sleep.load() != MainLoopSleep::kUntilDue) {
      std::this_thread::yield();
    }
    for (int i = 0; i < 20; ++i) platform::screen().mark_changed();
    // Time for a wrong wake-up to show. A busy machine may hide one; only a hold-up as long as the
    // sleep itself (a minute) could make one up.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(woke.load()) << "drawing ended the put-off sleep";
    ender.send();
    main_loop.join();  // a lost wake-up holds the test for a minute
    EXPECT_EQ(platform::layer_state.main_loop_sleep.load(), MainLoopSleep::kAwake);
  }
}

// It returns without announcing the put-off sleep, which a sleep entered would have left announced
// (nobody else wakes it here: a missed change would hold the test for a minute, then fail).
TEST_F(ThreadWakeups, APutOffSleepWokenSinceTheAnnouncementLooksAgainAtOnce) {
  platform::announce_main_loop_sleep();
  platform::screen().mark_changed();  // during the look: its sleep would have nothing left to do
  platform::main_loop_sleep_until_due(60'000);
  EXPECT_EQ(platform::layer_state.main_loop_sleep.load(), MainLoopSleep::kAwake)
      << "it slept although woken since the announcement";
}

TEST_F(ThreadWakeups, ReplaceScreenSleepsUntilTheMainLoopGrantsTheChange) {
  platform::layer_state.display_attached = true;
  platform::layer_state.main_loop_sleep = MainLoopSleep::kUntilDue;
  std::thread program([] { platform::replace_screen(platform::ScreenKind::kGraphics); });
  ASSERT_TRUE(platform::main_loop_wake().wait_ms(60'000)) << "the request woke nobody";
  EXPECT_EQ(platform::layer_state.screen_change_request.load(), platform::ScreenChange::kRequested);
  EXPECT_EQ(platform::screen().kind, platform::ScreenKind::kText) << "replaced before the grant";
  EXPECT_TRUE(platform::grant_screen_change());
  program.join();
  EXPECT_EQ(platform::screen().kind, platform::ScreenKind::kGraphics);
  EXPECT_EQ(platform::layer_state.screen_change_request.load(), platform::ScreenChange::kNone);
  platform::layer_state.display_attached = false;
}

}  // namespace
