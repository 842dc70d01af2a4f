// The size keeper asks for a size only for a size that has settled: not for the full-screen sizes
// still due after a fast Alt+Enter, not for a size the server has left already, not while a window
// manager shows the window full screen. A passing size is still the one the next change is
// measured from, no request exceeds the display, and no size is asked for twice in a row. The
// sequences replay the events of the cases that once went wrong.
#include "platform/window/window_size_keeper.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::window::Size;
using platform::window::WindowSizeKeeper;
using platform::window::WindowSystemNow;

constexpr Size kScreen{640, 350};
constexpr Size kDisplay{1024, 768};

// The server as the window sees it when an event is handled.
struct FakeServer final : WindowSystemNow {
  Size size;
  bool full_screen = false;
  bool still_has_size(Size client) override { return client == size; }
  bool shown_full_screen() override { return full_screen; }
};

// Settled: the server still has every size that comes in, and nothing is full screen.
std::optional<Size> settled_reshape(WindowSizeKeeper& keeper, Size client, bool full_screen_view,
                                    bool keep_aspect) {
  FakeServer server;
  server.size = client;
  return keeper.on_reshape(client, kScreen, full_screen_view, keep_aspect, server);
}

enum class Event {
  kReshape,     // a client size comes in
  kFullScreen,  // Alt+Enter asks for full screen
  kScreenMode,  // the screen takes size
};

struct Step {
  int line;
  Event event;
  Size size{};
  std::optional<Size> expected{};  // the size asked for
  // As the event is handled: the size the server has (none: the size that came in), whether the
  // window manager shows the window full screen and whether the view is full screen.
  std::optional<Size> server{};
  bool shown_full_screen = false;
  bool full_screen_view = false;
};

// A window at the screen's size, 640 x 350, on a 1024 x 768 display; then steps.
void replay(const std::vector<Step>& steps) {
  WindowSizeKeeper keeper({640, 400});
  keeper.set_display(kDisplay);
  ASSERT_EQ(keeper.on_screen_size(kScreen), kScreen);
  ASSERT_FALSE(settled_reshape(keeper, kScreen, false, true));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    std::optional<Size> asked;
    switch (step.event) {
      case Event::kReshape: {
        FakeServer server;
        server.size = step.server.value_or(step.size);
        server.full_screen = step.shown_full_screen;
        asked = keeper.on_reshape(step.size, kScreen, step.full_screen_view, true, server);
        break;
      }
      case Event::kFullScreen:
        keeper.full_screen_requested();
        break;
      case Event::kScreenMode:
        asked = keeper.on_screen_size(step.size);
        break;
    }
    EXPECT_EQ(asked, step.expected);
  }
}

constexpr Size kWindow{640, 350};
constexpr std::optional<Size> kNone;

// Ten presses 1 ms apart enter full screen twice and end in the window; every size of the way
// comes in after the last press.
TEST(WindowSizeKeeperReplay, TenAltEntersOneMillisecondApart) {
  const Step F = {__LINE__, Event::kFullScreen};
  replay({
      F,
      F,
      // The window manager has cleared its full-screen state but the server still has the size.
      {__LINE__, Event::kReshape, kDisplay, kNone, kDisplay},
      {__LINE__, Event::kReshape, kWindow, kNone},
      // Already back at the window's size on the server.
      {__LINE__, Event::kReshape, kDisplay, kNone, kWindow},
      {__LINE__, Event::kReshape, kWindow, kNone},
      // A user's resize afterwards is corrected as ever.
      {__LINE__, Event::kReshape, {800, 350}, Size{800, 438}},
  });
}

TEST(WindowSizeKeeperReplay, LateSizesUnderAWindowManager) {
  replay({
      {__LINE__, Event::kFullScreen},
      {__LINE__, Event::kReshape, kDisplay, kNone, {}, true, true},
      // Shown full screen still, though the view is the window again: a size on the way.
      {__LINE__, Event::kReshape, {1000, 700}, kNone, {}, true},
      // The server has moved on from this one.
      {__LINE__, Event::kReshape, {900, 600}, kNone, kWindow},
      {__LINE__, Event::kReshape, kWindow, kNone},
  });
}

// The size our request brought came in only after the user had resized again: it still counts as
// the size before that resize, so the side the user moved further is the one kept (the height on
// this tie), not the width measured from the size before the request.
TEST(WindowSizeKeeperReplay, AQuickSecondResize) {
  replay({
      {__LINE__, Event::kReshape, {800, 350}, Size{800, 438}},
      {__LINE__, Event::kReshape, {800, 438}, kNone},  // our own request arrived
      {__LINE__, Event::kReshape, {800, 500}, Size{914, 500}},
      {__LINE__, Event::kReshape, {914, 500}, kNone, Size{964, 550}},
      {__LINE__, Event::kReshape, {964, 550}, Size{1006, 550}},
  });
}

TEST(WindowSizeKeeperReplay, ASizeBeyondTheDisplay) {
  replay({
      {__LINE__, Event::kReshape, {14980, 8192}, Size{1024, 560}},
      {__LINE__, Event::kReshape, {1024, 560}, kNone},
      // A screen mode as large as the display fits as it is; one larger is shrunk.
      {__LINE__, Event::kScreenMode, {2000, 1000}, Size{1024, 512}},
  });
}

TEST(WindowSizeKeeper, DrawsNoSizeBeyondTheDisplay) {
  struct Case {
    int line;
    Size client;
    bool beyond;
  };
  const Case cases[] = {
      {__LINE__, {1024, 768}, false},
      {__LINE__, {1025, 560}, true},
      {__LINE__, {640, 769}, true},
      {__LINE__, {14980, 8192}, true},
  };
  WindowSizeKeeper keeper(kScreen);
  keeper.set_display(kDisplay);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(keeper.beyond_display(c.client), c.beyond);
  }
  EXPECT_FALSE(WindowSizeKeeper(kScreen).beyond_display({14980, 8192}));  // no display known
}

TEST(WindowSizeKeeper, NeverAsksForMoreThanTheDisplay) {
  struct Case {
    int line;
    Size client, expected;
  };
  const Case cases[] = {
      {__LINE__, {8192, 8192}, {1024, 560}},   // a tie keeps the height: 14980 x 8192 before
      {__LINE__, {32767, 1}, {1024, 560}},     // the width moved further: 32767 x 17919 before
      {__LINE__, {14980, 8192}, {1024, 560}},  // in proportion, but larger than the display
      {__LINE__, {800, 350}, {800, 438}},      // an ordinary resize is unchanged
      {__LINE__, {640, 700}, {1024, 560}},     // the height follows, the width would not fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WindowSizeKeeper keeper({640, 350});
    keeper.set_display(kDisplay);
    EXPECT_EQ(settled_reshape(keeper, c.client, false, true), c.expected);
  }
}

TEST(WindowSizeKeeper, CorrectsAUserResizeAndAcceptsItsOwnRequest) {
  WindowSizeKeeper keeper({640, 350});
  EXPECT_EQ(settled_reshape(keeper, {800, 350}, false, true), (Size{800, 438}));
  EXPECT_FALSE(settled_reshape(keeper, {800, 438}, false, true));
  EXPECT_EQ(keeper.known(), (Size{800, 438}));
}

TEST(WindowSizeKeeper, NeverAsksTwiceForTheSameSize) {
  WindowSizeKeeper keeper({640, 400});
  ASSERT_EQ(keeper.on_screen_size(kScreen), kScreen);
  // The window system has not given it yet (or refused it): not sent again.
  EXPECT_FALSE(keeper.on_screen_size(kScreen));
  // A size it gave instead is corrected as usual.
  EXPECT_EQ(settled_reshape(keeper, {640, 360}, false, true), (Size{658, 360}));
}

TEST(WindowSizeKeeper, FullScreenAndNoScalingKeepWhateverComes) {
  WindowSizeKeeper keeper({640, 350});
  EXPECT_FALSE(settled_reshape(keeper, {1024, 768}, true, true));
  EXPECT_EQ(keeper.known(), (Size{640, 350}));  // the size to come back to
  EXPECT_FALSE(settled_reshape(keeper, {640, 350}, false, true));
  EXPECT_FALSE(settled_reshape(keeper, {700, 350}, false, false));
}

TEST(WindowSizeKeeper, TakesTheScreensSizeOnAModeChange) {
  WindowSizeKeeper keeper({640, 400});
  EXPECT_EQ(keeper.on_screen_size(kScreen), kScreen);
  EXPECT_FALSE(settled_reshape(keeper, kScreen, false, true));
  EXPECT_FALSE(keeper.on_screen_size(kScreen));
}

}  // namespace
