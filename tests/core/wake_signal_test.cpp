// The wake-up call: a notify from another thread ends a wait that would otherwise last for good,
// notifies before the wait are not lost, and several of them count as one.
#include "platform/core/wake_signal.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(WakeSignal, NotifyFromAnotherThreadEndsAnEndlessWait) {
  platform::WakeSignal wake;
  std::thread waker([&] { wake.notify(); });
  EXPECT_TRUE(wake.wait_ms(-1));
  waker.join();
}

TEST(WakeSignal, EarlierNotifiesCountAsOneAndAreNotLost) {
  platform::WakeSignal wake;
  wake.notify();
  wake.notify();
  EXPECT_TRUE(wake.wait_ms(0));
  EXPECT_FALSE(wake.wait_ms(0));
  EXPECT_FALSE(wake.consume());
}

}  // namespace
