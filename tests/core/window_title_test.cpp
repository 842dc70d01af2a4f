// The window title goes from the program thread to the window thread whole: a reader sees no title
// or one of the titles set, and (under the thread checker) the hand-over is no data race.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/layer_state.h"
#include "platform/core/window_settings.h"

namespace {

TEST(WindowTitle, ReadWhileAnotherThreadSetsItSeesWholeTitles) {
  platform::reset_layer();
  const std::string first(40, 'a');
  const std::string second(70, 'b');
  std::thread setter([&] {
    for (int round = 0; round < 2000; ++round) {
      platform::set_window_title(round % 2 == 0 ? first : second);
    }
  });
  for (int read = 0; read < 2000; ++read) {
    const auto title = platform::layer_state.window_title.load();
    if (title) {
      EXPECT_TRUE(*title == first || *title == second);
    }
  }
  setter.join();
  EXPECT_EQ(*platform::layer_state.window_title.load(), second);
  platform::reset_layer();
}

}  // namespace
