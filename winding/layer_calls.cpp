// The main routine's calls into the layer: arguments rounded to the width each takes and passed in
// the typed forms, print statements item by item, and inputs.
#include "winding/layer_calls.h"

#include "platform/core/runtime_errors.h"
#include "platform/input/input_services.h"

namespace winding {
namespace {

// Background passed with every foreground by colour_with_background; colour passes the foreground
// alone.
constexpr uint32_t kBackground = 8;

// Rounds half to even and keeps the low 32 bits, so 14.5 gives 14 and 15.5 gives 16. An absent
// index stays absent, which leaves the colour choice to the layer.
std::optional<uint32_t> rounded_colour(std::optional<Extended> colour_index) {
  if (!colour_index) return std::nullopt;
  return round_to_colour(*colour_index);
}

}  // namespace

void colour_with_background(uint32_t foreground) {
  platform::set_color(platform::Colours{foreground, kBackground});
}

void colour(uint32_t foreground) {
  platform::set_color(platform::Colours{foreground});
}

void line(Extended from_x, Extended from_y, Extended to_x, Extended to_y,
          std::optional<Extended> colour_index, std::optional<uint16_t> style) {
  // End points are rounded to 32-bit floats, the width of the program's variables, so a sum like i
  // + 15 is rounded only once, here.
  platform::draw(platform::Segment{to_single(from_x), to_single(from_y), to_single(to_x),
                                   to_single(to_y), rounded_colour(colour_index), style});
}

void circle(Extended x, Extended y, double radius, std::optional<Extended> colour_index) {
  platform::draw(
      platform::Circle{to_double(x), to_double(y), radius, rounded_colour(colour_index)});
}

void view(Extended from_x, Extended from_y, Extended to_x, Extended to_y) {
  platform::set_view(platform::ViewCorners{round_to_int32(from_x), round_to_int32(from_y),
                                           round_to_int32(to_x), round_to_int32(to_y)});
}

void locate(Extended row, Extended column) {
  // The mask names only the row and the column, so the three zero arguments are not requested.
  platform::locate_cursor(round_to_int32(row), round_to_int32(column), 0, 0, 0,
                          platform::kLocateRow | platform::kLocateColumn);
}

platform::Text number_item(Extended value) {
  // Formats the 32-bit rounding, so an extended sum such as tauh + tauh prints as it would once
  // stored.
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
  // Closes the statement with the new line, even for an empty list.
  platform::print_string("", platform::NewLine::kYes);
}

void input(const char* prompt, Single& destination) {
  platform::print_string(prompt, platform::NewLine::kNo);
  // Writes straight into the 32-bit storage and so bypasses Single's rounding assignment.
  platform::input_values(destination.storage());
  if (platform::stop_requested()) {
    platform::end_program_thread();
  }
}

}  // namespace winding
