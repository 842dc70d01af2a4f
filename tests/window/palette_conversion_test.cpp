// A display buffer holds every pixel through the palette as it stood, as opaque BGRA words.
#include "platform/window/palette_conversion.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

namespace {

class PaletteConversion : public ::testing::Test {
 protected:
  // A fresh fixture is built before each test body and torn down after it, so each test starts
  // from its own layer state.
  testing_support::LayerFixture layer;
};

TEST_F(PaletteConversion, EveryPixelThroughThePalette) {
  platform::Screen& screen = platform::screen();
  screen.reset(platform::ScreenKind::kGraphics);
  // Entry 0 is changed before the conversion, so any pixel left at index 0 must come out in the
  // new colour, not the default one.
  screen.set_palette_entry(0, platform::ega_color(8));  // the dark blue background
  screen.set_pixel(0, 0, 15);
  screen.set_pixel(639, 0, 12);
  screen.set_pixel(0, 349, 9);
  screen.set_pixel(639, 349, 2);
  platform::window::DisplayBuffer buffer;
  platform::window::convert_screen(screen, buffer);
  ASSERT_EQ(buffer.width, 640);
  ASSERT_EQ(buffer.height, 350);
  ASSERT_EQ(buffer.pixels.size(), 640u * 350u);
  // A pixel's word is its row times 640 plus its column: (0, 349) is word 223360 and (639, 349) is
  // word 223999.
  EXPECT_EQ(buffer.pixels[0], 0xFFFFFFFFu);                   // white
  EXPECT_EQ(buffer.pixels[639], 0xFFFF5555u);                 // light red
  EXPECT_EQ(buffer.pixels[349u * 640u], 0xFF5555FFu);         // light blue
  EXPECT_EQ(buffer.pixels[349u * 640u + 639u], 0xFF00AA00u);  // green
  EXPECT_EQ(buffer.pixels[1], 0xFF000055u);                   // background
}

// With no reset, the screen is whatever the fixture starts with, and its buffer comes out 640 by
// 400 rather than the graphics screen's 350 rows.
TEST_F(PaletteConversion, TheStartUpTextScreenHasItsOwnSize) {
  platform::window::DisplayBuffer buffer;
  platform::window::convert_screen(platform::screen(), buffer);
  EXPECT_EQ(buffer.width, 640);
  EXPECT_EQ(buffer.height, 400);
  EXPECT_EQ(buffer.pixels.size(), 640u * 400u);
  EXPECT_EQ(buffer.pixels[0], 0xFF000000u);
}

}  // namespace
