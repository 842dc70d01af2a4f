// Polling takes at most one key pair per call, as one byte or as 0 and the scan code; it yields
// the processor before it looks; keys beyond the 15 the queue holds are lost. Text comparison and
// one-byte texts.
#include <gtest/gtest.h>

#include "platform/core/key_queue.h"
#include "platform/core/runtime_errors.h"
#include "platform/input/input_services.h"
#include "support/test_host.h"

namespace {

using platform::Text;

class KeyPolling : public ::testing::Test {
 protected:
  testing_support::LayerFixture layer;
};

TEST_F(KeyPolling, SixteenKeysWhileNothingPollsKeepTheFirstFifteen) {
  for (uint8_t key = 'a'; key < 'a' + 16; ++key) platform::key_queue().push({key, 0});
  for (char key = 'a'; key < 'a' + 15; ++key) EXPECT_EQ(platform::inkey_string(), Text(1, key));
  EXPECT_EQ(platform::inkey_string(), "");
}

TEST_F(KeyPolling, PairsBecomeOneOrTwoBytes) {
  struct Case {
    platform::KeyPair pair;
    Text text;
  } const cases[] = {
      {{'a', 30}, "a"},               // a character key: the character alone
      {{0, 75}, Text{'\0', '\x4B'}},  // an extended key: 0 and the scan code
      {{0, 0}, Text(1, '\0')},        // character 0 without a scan code: one byte
      {{'+', 0}, "+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    platform::key_queue().push(c.pair);
    EXPECT_EQ(platform::inkey_string(), c.text);
  }
  EXPECT_EQ(platform::string_equal(Text{'\0', '-'}, "-"), 0) << "an extended key never equals -";
}

// A key that arrives while the poll yields is found by that same poll.
TEST_F(KeyPolling, YieldsOnceBeforeLooking) {
  struct PushWhileYielding : testing_support::TestHost {
    void sleep_ms(int64_t milliseconds) override {
      TestHost::sleep_ms(milliseconds);
      platform::key_queue().push({'k', 0});
    }
  } host;
  platform::install_host(&host);
  EXPECT_EQ(platform::inkey_string(), "k");
  EXPECT_EQ(host.sleeps, std::vector<int64_t>{0});
  platform::install_host(&layer.host);
}

TEST_F(KeyPolling, PendingErrorTakesNoKey) {
  platform::key_queue().push({'a', 0});
  platform::post_runtime_error(platform::kOverflow);
  EXPECT_EQ(platform::inkey_string(), "");
  EXPECT_TRUE(layer.host.sleeps.empty());
  platform::layer_state.pending_error = 0;
  EXPECT_EQ(platform::inkey_string(), "a");
}

TEST(StringEqual, SameLengthAndBytes) {
  struct Case {
    Text a, b;
    int32_t equal;
  } const cases[] = {
      {"", "", -1},   {"-", "-", -1}, {"+", "-", 0},          {"", "x", 0},
      {"ab", "a", 0}, {"a", "ab", 0}, {Text(1, '\0'), "", 0}, {Text(1, '\0'), Text(1, '\0'), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.a) + " vs " + testing::PrintToString(c.b));
    EXPECT_EQ(platform::string_equal(c.a, c.b), c.equal);
  }
}

TEST_F(KeyPolling, ChrMakesOneByteFrom0To255) {
  EXPECT_EQ(platform::chr_string(0), Text(1, '\0'));
  EXPECT_EQ(platform::chr_string(43), "+");
  EXPECT_EQ(platform::chr_string(45), "-");
  EXPECT_EQ(platform::chr_string(255), Text(1, '\xFF'));
  EXPECT_EQ(platform::layer_state.pending_error, 0);
  for (const int32_t code : {-1, 256}) {
    SCOPED_TRACE(code);
    platform::layer_state.pending_error = 0;
    EXPECT_EQ(platform::chr_string(code), "");
    EXPECT_EQ(platform::layer_state.pending_error, platform::kIllegalFunctionCall);
  }
  // It works while an error is pending.
  EXPECT_EQ(platform::chr_string(45), "-");
}

}  // namespace
