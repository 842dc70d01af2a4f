// The end statement: the bottom row alone becomes the text view and holds the end prompt, keys
// typed before the prompt are discarded, a fresh key (of any kind) requests the close, and a stop
// request ends the wait within one 100 ms poll.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/key_queue.h"
#include "platform/core/layer_state.h"
#include "platform/core/screen.h"
#include "platform/core/verbs.h"
#include "platform/input/input_services.h"
#include "support/test_host.h"

namespace {

using testing_support::ProgramThreadParked;

constexpr int32_t kPromptRowTop = 336;  // text row 25
constexpr int32_t kPromptWidth = 25 * 8;

uint8_t pattern(int32_t x, int32_t y) {
  return static_cast<uint8_t>((x * 7 + y * 3) % 16);
}

// Presses a key during the n-th wait of 100 ms, or requests a stop there.
struct FreshKeyHost : testing_support::TestHost {
  void sleep_ms(int64_t milliseconds) override {
    TestHost::sleep_ms(milliseconds);
    if (milliseconds != 100 || ++waits != act_on_wait) return;
    if (stop) platform::request_stop();
    platform::key_queue().push(fresh_key);
  }
  int waits = 0;
  int act_on_wait = 1;
  bool stop = false;
  platform::KeyPair fresh_key{'y', 21};
};

class EndStatement : public ::testing::Test {
 protected:
  EndStatement() {
    platform::Screen& screen = platform::screen();
    screen.reset(platform::ScreenKind::kGraphics);
    for (int32_t y = 0; y < platform::kGraphicsHeight; ++y) {
      for (int32_t x = 0; x < platform::kGraphicsWidth; ++x) screen.set_pixel(x, y, pattern(x, y));
    }
    screen.foreground = 11;
    screen.text_cursor = {7, 30, true};
    platform::install_host(&host);
  }
  ~EndStatement() override { platform::install_host(&layer.host); }

  testing_support::LayerFixture layer;
  FreshKeyHost host;
};

TEST_F(EndStatement, ShowsThePromptAloneOnTheBottomRowAndEndsOnAFreshKey) {
  for (const uint8_t key : {'a', 'b', 'c'}) platform::key_queue().push({key, 0});
  host.act_on_wait = 3;
  EXPECT_THROW(platform::end_statement(), ProgramThreadParked);

  const platform::Screen& screen = platform::screen();
  for (int32_t y = 0; y < kPromptRowTop; ++y) {
    for (int32_t x = 0; x < platform::kGraphicsWidth; ++x) {
      ASSERT_EQ(screen.pixel(x, y), pattern(x, y)) << "above row 25 at " << x << "," << y;
    }
  }
  int32_t lit = 0;
  for (int32_t y = kPromptRowTop; y < platform::kGraphicsHeight; ++y) {
    for (int32_t x = 0; x < platform::kGraphicsWidth; ++x) {
      const uint8_t pixel = screen.pixel(x, y);
      if (x >= kPromptWidth) {
        ASSERT_EQ(pixel, 0) << "row 25 right of the prompt at " << x << "," << y;
      }
      ASSERT_TRUE(pixel == 0 || pixel == 11) << x << "," << y;
      lit += pixel == 11;
    }
  }
  EXPECT_GT(lit, 100) << "the prompt is drawn in the foreground colour";
  EXPECT_EQ(screen.text_view.top, 25);
  EXPECT_EQ(screen.text_view.bottom, 25);
  EXPECT_EQ(screen.text_cursor.row, 25);
  EXPECT_EQ(screen.text_cursor.column, 26);

  // The three queued keys went (a yield after each), and only the key pressed during the third
  // wait ended it.
  const std::vector<int64_t> expected_sleeps = {0, 0, 0, 0, 0, 0, 0, 100, 0, 100, 0, 100, 0};
  EXPECT_EQ(host.sleeps, expected_sleeps);
  EXPECT_TRUE(platform::close_requested());
  EXPECT_NE(platform::exit_acknowledged() & platform::kProgramThreadParked, 0u);
  EXPECT_TRUE(platform::key_queue().empty());
}

TEST_F(EndStatement, AnExtendedKeyAnswersThePrompt) {
  host.fresh_key = {0, 72};
  EXPECT_THROW(platform::end_statement(), ProgramThreadParked);
  EXPECT_EQ(host.waits, 1);
  EXPECT_TRUE(platform::close_requested());
}

TEST_F(EndStatement, StopRequestEndsTheWaitWithinOnePoll) {
  host.stop = true;  // a key arrives in the same 100 ms, but the stop comes first
  EXPECT_THROW(platform::end_statement(), ProgramThreadParked);
  EXPECT_EQ(host.waits, 1);
  EXPECT_EQ(std::count(host.sleeps.begin(), host.sleeps.end(), 100), 1);
  EXPECT_FALSE(platform::close_requested()) << "a stop ends the run without the close request";
  EXPECT_FALSE(platform::key_queue().empty()) << "the key was not taken";
}

}  // namespace
