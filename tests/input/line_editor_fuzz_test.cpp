// Random key streams (fixed seed) into the line editor: it never breaks, the entry it keeps always
// passes the rules, the value stored is the conversion of that entry, and the screen is exactly
// that of the entry printed once from the start position.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/input/input_services.h"
#include "platform/input/line_editor.h"
#include "platform/text/text_services.h"
#include "scripted_keys.h"
#include "support/screen_reading.h"

namespace {

using input_testing::InputTest;
using testing_support::screen_pixels;

// The value an accepted entry stands for, found independently of the editor's rules.
float expected_value(const std::string& entry) {
  const std::string text(platform::entry_number_text(entry));
  if (text.empty()) return 0.0f;
  if (text[0] == '&') {
    if (text.size() < 3) return 0.0f;
    const int base = (text[1] == 'H' || text[1] == 'h') ? 16 : 8;
    return static_cast<float>(std::strtoull(text.c_str() + 2, nullptr, base));
  }
  return std::strtof(text.c_str(), nullptr);
}

std::string random_keys(std::mt19937& random) {
  static const std::string kLikely = "0123456789012345678.-+eEdD&HhOoFfa\",\b\b\t \x1b\n";
  std::uniform_int_distribution<size_t> length(0, 24);
  std::uniform_int_distribution<size_t> pick(0, kLikely.size() - 1);
  std::uniform_int_distribution<int> any_byte(1, 255);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string keys;
  const size_t count = length(random);
  for (size_t i = 0; i < count; ++i) {
    char key = percent(random) < 5 ? static_cast<char>(any_byte(random)) : kLikely[pick(random)];
    if (key == '\r') key = '\b';  // Enter ends the stream, at its end only
    keys.push_back(key);
  }
  return keys;
}

TEST_F(InputTest, RandomKeysKeepScreenEntryAndValueInStep) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> row(1, 25);
  std::uniform_int_distribution<int> column(1, 80);
  for (int run = 0; run < 400; ++run) {
    const std::string typed = random_keys(random);
    const platform::TextCursor start{static_cast<int16_t>(row(random)),
                                     static_cast<int16_t>(column(random)), false};
    SCOPED_TRACE(testing::PrintToString(typed) + " from row " + std::to_string(start.row) +
                 ", column " + std::to_string(start.column));

    platform::screen().reset(platform::ScreenKind::kGraphics);
    platform::screen().text_cursor = start;
    keys.type(typed);
    keys.type("\r");
    float destination = -1.0f;
    const platform::EditorResult result =
        platform::edit_line(destination, platform::check_float_entry);
    ASSERT_EQ(result.end, platform::EditorEnd::kEnter);
    ASSERT_TRUE(platform::check_float_entry(result.entry).valid);
    const float expected = expected_value(result.entry);
    ASSERT_TRUE(destination == expected)
        << result.entry << ": " << destination << " vs " << expected;
    const std::vector<uint8_t> edited = screen_pixels();
    const platform::TextCursor edited_cursor = platform::screen().text_cursor;

    platform::screen().reset(platform::ScreenKind::kGraphics);
    platform::screen().text_cursor = start;
    for (const char byte : result.entry)
      platform::print_string(std::string(1, byte), platform::NewLine::kNo);
    platform::print_string("", platform::NewLine::kYes);
    ASSERT_TRUE(edited == screen_pixels()) << "the screen shows exactly the entry " << result.entry;
    ASSERT_EQ(edited_cursor.row, platform::screen().text_cursor.row);
    ASSERT_EQ(edited_cursor.column, platform::screen().text_cursor.column);
  }
}

}  // namespace
