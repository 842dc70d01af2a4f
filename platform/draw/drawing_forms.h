// The drawing operations in the argument forms the program uses, as typed values: each form
// names what it passes, and the overloads here turn it into the presence flags of drawing.h.
// A caller that needs another form (a relative point, an arc, a fill) uses drawing.h directly.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/draw/drawing.h"

namespace platform {

// A screen mode alone: the colour switch and the pages stay as they are.
struct ScreenMode {
  int32_t mode;
};

// A foreground colour, and a background colour when given; the border colour is never passed.
struct Colours {
  uint32_t foreground;
  std::optional<uint32_t> background{};
};

// The line styles the program draws with, read from the most significant bit.
inline constexpr uint16_t kDotted = 0x8888;
inline constexpr uint16_t kDashed = 0xFF00;
inline constexpr uint16_t kDashDotted = 0xFF99;

// A line between two absolute points: in the foreground colour or its own, solid or with a style
// read from the most significant bit.
struct Segment {
  float x1, y1, x2, y2;
  std::optional<uint32_t> colour{};
  std::optional<uint16_t> style{};
};

// A full circle with the default aspect, in the foreground colour or its own.
struct Circle {
  double x, y, radius;
  std::optional<uint32_t> colour{};
};

// A view port from two opposite corners, without fill or border.
struct ViewCorners {
  int32_t x1, y1, x2, y2;
};

inline void set_screen(ScreenMode form) {
  set_screen(form.mode, 0, 0, 0, kScreenMode);
}

inline void set_color(Colours form) {
  set_color(form.foreground, form.background.value_or(0), 0,
            kColorForeground | (form.background ? kColorBackground : 0u));
}

inline void draw(const Segment& form) {
  const uint32_t presence =
      kLineFirstPoint | (form.colour ? kLineColour : 0u) | (form.style ? kLineStyle : 0u);
  draw_line(form.x1, form.y1, form.x2, form.y2, form.colour.value_or(0), kPlainLine,
            form.style.value_or(0), presence);
}

inline void draw(const Circle& form) {
  draw_circle(form.x, form.y, form.radius, form.colour.value_or(0), 0, 0, 0,
              form.colour ? kCircleColour : 0u);
}

inline void set_view(ViewCorners form) {
  set_view(form.x1, form.y1, form.x2, form.y2, 0, 0, kViewCorners);
}

// Clears the view port, or the whole screen when none is set, by the default method.
inline void clear_screen() {
  clear_screen(0, 0, 0);
}

}  // namespace platform
