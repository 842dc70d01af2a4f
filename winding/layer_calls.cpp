// Conversions and presence flags for the layer's operations as the main routine calls them.
#include "winding/layer_calls.h"

#include "platform/core/runtime_errors.h"
#include "platform/input/input_services.h"

namespace winding {
namespace {
constexpr uint32_t kBackground = 8;
}  // namespace

void colour_with_background(uint32_t foreground) {
  platform::set_color(foreground, kBackground, 0,
                      platform::kColorForeground | platform::kColorBackground);
}

void colour(uint32_t foreground) {
  platform::set_color(foreground, 0, 0, platform::kColorForeground);
}

void line(Extended from_x, Extended from_y, Extended to_x, Extended to_y) {
  platform::draw_line(to_single(from_x), to_single(from_y), to_single(to_x), to_single(to_y), 0,
                      platform::kPlainLine, 0, platform::kLineFirstPoint);
}

void line(Extended from_x, Extended from_y, Extended to_x, Extended to_y, Extended colour_index) {
  platform::draw_line(to_single(from_x), to_single(from_y), to_single(to_x), to_single(to_y),
                      round_to_colour(colour_index), platform::kPlainLine, 0,
                      platform::kLineFirstPoint | platform::kLineColour);
}

void line(Extended from_x, Extended from_y, Extended to_x, Extended to_y, Extended colour_index,
          uint16_t style) {
  platform::draw_line(to_single(from_x), to_single(from_y), to_single(to_x), to_single(to_y),
                      round_to_colour(colour_index), platform::kPlainLine, style,
                      platform::kLineFirstPoint | platform::kLineColour | platform::kLineStyle);
}

void circle(Extended x, Extended y, double radius) {
  platform::draw_circle(to_double(x), to_double(y), radius, 0, 0, 0, 0, 0);
}

void circle(Extended x, Extended y, double radius, Extended colour_index) {
  platform::draw_circle(to_double(x), to_double(y), radius, round_to_colour(colour_index), 0, 0, 0,
                        platform::kCircleColour);
}

void view(Extended from_x, Extended from_y, Extended to_x, Extended to_y) {
  platform::set_view(round_to_int32(from_x), round_to_int32(from_y), round_to_int32(to_x),
                     round_to_int32(to_y), 0, 0, platform::kViewCorners);
}

void clear_view() {
  platform::clear_screen(0, 0, 0);
}

void locate(Extended row, Extended column) {
  platform::locate_cursor(round_to_int32(row), round_to_int32(column), 0, 0, 0,
                          platform::kLocateRow | platform::kLocateColumn);
}

platform::Text number_item(Extended value) {
  return platform::format_number(to_single(value)) + " ";
}

// Once an error is pending the rest is skipped by the print operations themselves.
void print(std::initializer_list<PrintPart> parts) {
  for (const PrintPart& part : parts) {
    if (part.is_next_zone) {
      platform::print_next_zone();
      continue;
    }
    platform::print_fit(part.text);
    platform::print_string(part.text, platform::NewLine::kNo);
  }
  platform::print_string("", platform::NewLine::kYes);
}

void input(const char* prompt, Single& destination) {
  platform::print_string(prompt, platform::NewLine::kNo);
  platform::input_values(destination.storage());
  if (platform::stop_requested.load(std::memory_order_acquire) != 0) {
    platform::end_program_thread();
  }
}

}  // namespace winding
