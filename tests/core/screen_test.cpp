// The EGA palette and the default palette of the graphics mode, entry by entry.
#include "platform/core/screen.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Palette, EgaBitsReadRgbRGB) {
  EXPECT_EQ(platform::ega_color(0), 0x000000u);
  EXPECT_EQ(platform::ega_color(8), 0x000055u);   // the dark blue background
  EXPECT_EQ(platform::ega_color(20), 0xAA5500u);  // brown
  EXPECT_EQ(platform::ega_color(63), 0xFFFFFFu);
  EXPECT_EQ(platform::ega_color(7), 0xAAAAAAu);
}

TEST(Palette, GraphicsModeStartsWithTheSixteenStandardColours) {
  constexpr uint32_t kExpected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  platform::Screen screen;
  screen.reset(platform::ScreenKind::kGraphics);
  EXPECT_EQ(screen.width(), 640);
  EXPECT_EQ(screen.height(), 350);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(screen.palette_entry(i), kExpected[i]) << "entry " << i;
  EXPECT_EQ(screen.foreground, 15u);
}

}  // namespace

namespace {

// A drawing target redirects screen() on the calling thread only: the display side, on its own
// thread, keeps seeing the one screen of the process while the line editor builds a redraw.
TEST(DrawingTarget, RedirectsOnlyTheCallingThreadAndOnlyForItsLifetime) {
  platform::Screen& process_screen = platform::screen();
  platform::Screen work;
  {
    const platform::ScopedDrawingTarget on_work(work);
    EXPECT_EQ(&platform::screen(), &work);
    platform::Screen* seen_elsewhere = nullptr;
    std::thread display([&] { seen_elsewhere = &platform::screen(); });
    display.join();
    EXPECT_EQ(seen_elsewhere, &process_screen);
  }
  EXPECT_EQ(&platform::screen(), &process_screen);
}

TEST(DrawingTarget, CopyFromTakesPixelsAndTextStateButNotThePalette) {
  platform::Screen source, copy;
  source.reset(platform::ScreenKind::kGraphics);
  copy.reset(platform::ScreenKind::kGraphics);
  source.set_pixel(639, 349, 12);
  source.text_cursor = {7, 33, true};
  source.set_palette_entry(0, 0x000055);
  copy.copy_from(source);
  EXPECT_EQ(copy.pixel(639, 349), 12);
  EXPECT_EQ(copy.text_cursor.column, 33);
  EXPECT_TRUE(copy.text_cursor.held);
  EXPECT_EQ(copy.palette_entry(0), 0x000000u);
}

// Rows moved within one screen, up as a scroll moves them or down, over overlapping ranges: each
// row arrives whole, on a screen that only the program thread reads and on the one the display
// side reads too.
TEST(ScreenRows, CopyAndFillWholeRowsOverOverlappingRanges) {
  struct Case {
    int32_t to, from, count;
  };
  const Case cases[] = {{0, 14, 322}, {20, 6, 300}, {5, 5, 10}};
  for (const platform::PixelReaders readers :
       {platform::PixelReaders::kProgramThreadOnly, platform::PixelReaders::kDisplaySideToo}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "to " << c.to << " from " << c.from);
      platform::Screen screen(platform::ScreenKind::kGraphics, readers);
      const auto pattern = [](int32_t x, int32_t y) {
        return static_cast<uint32_t>(x * 7 + y) % 16;
      };
      for (int32_t y = 0; y < 350; ++y)
        for (int32_t x = 0; x < 640; ++x) screen.set_pixel(x, y, pattern(x, y));
      screen.copy_rows(c.to, c.from, c.count);
      for (int32_t y = 0; y < 350; ++y) {
        const bool moved = y >= c.to && y < c.to + c.count;
        const int32_t source_y = moved ? y - c.to + c.from : y;
        for (int32_t x = 0; x < 640; ++x) {
          ASSERT_EQ(screen.pixel(x, y), pattern(x, source_y)) << x << "," << y;
        }
      }
      screen.fill_rows(c.to, c.count, 0x13);
      EXPECT_EQ(screen.pixel(639, c.to + c.count - 1), 3) << "stores index AND 15";
      EXPECT_EQ(screen.pixel(0, c.to + c.count), pattern(0, c.to + c.count)) << "row below kept";
    }
  }
}

}  // namespace
