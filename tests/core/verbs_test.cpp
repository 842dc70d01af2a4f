// The verbs: a key press during a pause is used up by it, and every verb wakes whoever may sleep on
// what it changed (the main-loop thread only once it announced its sleep, the program thread's
// key wait, a thread blocked on the stop word), so no sleeper misses its flag.
#include "platform/core/verbs.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/core/layer_state.h"
#include "platform/core/screen.h"
#include "platform/core/thread_wakeups.h"
#include "support/test_host.h"

namespace {

class Verbs : public ::testing::Test {
 protected:
  Verbs() {
    platform::main_loop_wake().consume();
    platform::program_thread_wake().consume();
    platform::host_thread_wake().consume();
  }
  testing_support::LayerFixture layer;
};

TEST_F(Verbs, AKeyPressEndsAPauseAndIsUsedUpByIt) {
  platform::request_pause();
  EXPECT_TRUE(platform::layer_state.event_pending.load());
  EXPECT_FALSE(platform::press_key({'a', 0}));
  EXPECT_FALSE(platform::pause_requested());
  EXPECT_TRUE(platform::key_queue().empty());
  EXPECT_TRUE(platform::press_key({'b', 0}));
  EXPECT_EQ(platform::key_queue().pop()->character, 'b');
}

TEST_F(Verbs, TheMainLoopIsWokenOnlyOnceItAnnouncedItsSleep) {
  const std::function<void()> changes[] = {
      [] { platform::screen().mark_changed(); },
      [] { platform::request_close(); },
      [] { platform::request_close(); },
      [] { platform::acknowledge_exit(platform::LifecycleEvent::kProgramParked); },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_FALSE(platform::main_loop_wake().wait_ms(0)) << "nobody sleeps: no wake-up";
    platform::layer_state.main_loop_sleep = platform::MainLoopSleep::kUntilWoken;
    change();
    change();
    EXPECT_TRUE(platform::main_loop_wake().wait_ms(0));
    EXPECT_FALSE(platform::main_loop_wake().wait_ms(0)) << "one wake-up per announced sleep";
    EXPECT_EQ(platform::layer_state.main_loop_sleep.load(), platform::MainLoopSleep::kAwake);
  }
}

TEST_F(Verbs, KeysPausesClosesAndStopsWakeTheProgramThread) {
  const std::function<void()> events[] = {
      [] { platform::press_key({'k', 0}); }, [] { platform::request_pause(); },
      [] { platform::request_close(); },     [] { platform::request_close(); },
      [] { platform::request_stop(); },
  };
  for (const auto& event : events) {
    std::thread sender(event);
    EXPECT_TRUE(platform::program_thread_wake().wait_ms(-1));
    sender.join();
  }
}

TEST_F(Verbs, TheStopWakesAThreadWaitingForIt) {
  std::thread blocked(platform::wait_for_stop);
  platform::request_stop();
  blocked.join();
  EXPECT_TRUE(platform::layer_state.event_pending.load());
  // The window thread too: a box the program thread waits in is closed at the stop.
  EXPECT_TRUE(platform::host_thread_wake().wait_ms(0));
}

}  // namespace
