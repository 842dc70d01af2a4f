// The drawing operations of the 640 x 350 16-colour screen: mode set, colours, lines, circles,
// view ports and clearing. Each takes its optional arguments with presence flags, does nothing
// while an error of the current statement is pending, and raises its own errors through
// post_runtime_error. Only the program thread calls them. The forms the program uses are typed
// values in drawing_forms.h; the window title and resize mode are set through window_settings.h.
#pragma once

#include <cstdint>

namespace platform {

// set_screen(mode, colour switch, active page, visible page).
enum SetScreenArgs : uint32_t {
  kScreenMode = 1u << 0,
  kScreenColourSwitch = 1u << 1,
  kScreenActivePage = 1u << 2,
  kScreenVisiblePage = 1u << 3,
};
void set_screen(int32_t mode, int32_t colour_switch, int32_t active_page, int32_t visible_page,
                uint32_t presence);

// set_color(foreground, background, border).
enum SetColorArgs : uint32_t {
  kColorForeground = 1u << 0,
  kColorBackground = 1u << 1,
  kColorBorder = 1u << 2,
};
void set_color(uint32_t foreground, uint32_t background, uint32_t border, uint32_t presence);

// draw_line(x1, y1, x2, y2, colour, box kind, style).
enum DrawLineArgs : uint32_t {
  kLineFirstPoint = 1u << 0,
  kLineFirstRelative = 1u << 1,
  kLineSecondRelative = 1u << 2,
  kLineColour = 1u << 3,
  kLineStyle = 1u << 4,
};
inline constexpr int32_t kPlainLine = 0;
void draw_line(float x1, float y1, float x2, float y2, uint32_t colour, int32_t box_kind,
               uint16_t style, uint32_t presence);

// draw_circle(x, y, radius, colour, start angle, end angle, aspect).
enum DrawCircleArgs : uint32_t {
  kCircleRelativeCentre = 1u << 0,
  kCircleColour = 1u << 1,
  kCircleStart = 1u << 2,
  kCircleEnd = 1u << 3,
  kCircleAspect = 1u << 4,
};
void draw_circle(double x, double y, double radius, uint32_t colour, double start_angle,
                 double end_angle, double aspect, uint32_t presence);

// set_view(x1, y1, x2, y2, fill colour, border colour).
enum SetViewArgs : uint32_t {
  kViewCorners = 1u << 0,
  kViewScreenCoordinates = 1u << 1,
  kViewFill = 1u << 2,
  kViewBorder = 1u << 3,
};
void set_view(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t fill_colour,
              uint32_t border_colour, uint32_t presence);

// clear_screen(method, colour).
enum ClearScreenArgs : uint32_t {
  kClearMethod = 1u << 0,
  kClearColour = 1u << 1,
};
void clear_screen(int32_t method, uint32_t colour, uint32_t presence);

}  // namespace platform
