// The operations of the screen-and-input layer in the argument forms that the main routine
// passes: extended values are rounded once to the width each argument takes (32-bit floats for
// line end points, 64-bit floats for circles, rounded whole numbers for text positions, colours
// and view-port corners). The layer itself carries the rules (colour AND 15, clipping, its
// errors), so these calls only round and pass the typed forms of drawing_forms.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "platform/draw/drawing_forms.h"
#include "platform/text/text_services.h"
#include "winding/numeric_model.h"
#include "winding/single.h"

namespace winding {

using platform::kDashDotted;
using platform::kDashed;
using platform::kDotted;

// Foreground and background (the background always 8: palette entry 0 turns dark blue).
void colour_with_background(uint32_t foreground);
// Foreground alone: the palette stays as it is.
void colour(uint32_t foreground);

// A line between two points, in the foreground colour or its own colour, solid or with a style.
void line(Extended from_x, Extended from_y, Extended to_x, Extended to_y,
          std::optional<Extended> colour_index = std::nullopt,
          std::optional<uint16_t> style = std::nullopt);

// A full circle with the default aspect, in the foreground colour or its own.
void circle(Extended x, Extended y, double radius,
            std::optional<Extended> colour_index = std::nullopt);

// The view port from its four corners.
void view(Extended from_x, Extended from_y, Extended to_x, Extended to_y);

// The text cursor at a row and column.
void locate(Extended row, Extended column);

// One part of a print statement: an item, or the comma that moves to the next print zone.
struct PrintPart {
  PrintPart(const char* item) : text(item) {}  // NOLINT: items are written as plain literals
  PrintPart(platform::Text item) : text(std::move(item)) {}  // NOLINT
  static PrintPart next_zone() {
    PrintPart part{""};
    part.is_next_zone = true;
    return part;
  }
  platform::Text text;
  bool is_next_zone = false;
};
inline const PrintPart kNextZone = PrintPart::next_zone();

// A number item: the number text of the value as a 32-bit float, then one blank.
platform::Text number_item(Extended value);

// A print statement: each item fitted to the row and printed without a new line, the comma
// moving to the next zone, a new line at the end; once an error is pending the rest is skipped.
void print(std::initializer_list<PrintPart> parts);

// An input: the prompt, then the line editor for one number. A stop requested meanwhile ends the
// program thread here.
void input(const char* prompt, Single& destination);

}  // namespace winding
