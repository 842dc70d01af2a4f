// The line editor: which typed bytes an entry keeps and the value it stores, how the screen shows
// the entry (a refused byte or a Backspace leaves exactly the screen of the shorter entry), the
// input cursor, and the ends on Enter and on a stop request.
#include "platform/input/line_editor.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/runtime_errors.h"
#include "platform/core/verbs.h"
#include "platform/input/input_services.h"
#include "platform/text/text_services.h"
#include "scripted_keys.h"
#include "support/screen_reading.h"

namespace {

using input_testing::InputTest;
using input_testing::NothingLeftToType;
using testing_support::screen_pixels;

void fill_with_pattern() {
  platform::Screen& screen = platform::screen();
  for (int32_t y = 0; y < screen.height(); ++y) {
    for (int32_t x = 0; x < screen.width(); ++x) {
      screen.set_pixel(x, y, static_cast<uint32_t>((x ^ y) % 16));
    }
  }
}

uint32_t bits(float value) {
  uint32_t result = 0;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

struct TypingCase {
  std::string typed;  // keys, ended by Enter
  std::string kept;   // the entry after the refused bytes were taken out
  float value;
};

void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << '"' << c.typed << '"';
}

class TypedEntry : public InputTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypedEntry, KeepsTheValidBytesAndStoresTheirValue) {
  const TypingCase& c = GetParam();
  keys.type(c.typed);
  keys.type("\r");
  float destination = 99.0f;
  const platform::EditorResult result =
      platform::edit_line(destination, platform::check_float_entry);
  EXPECT_EQ(result.end, platform::EditorEnd::kEnter);
  EXPECT_EQ(result.entry, c.kept);
  EXPECT_EQ(bits(destination), bits(c.value)) << destination << " vs " << c.value;
}

const TypingCase kAccepted[] = {
    {"", "", 0.0f},
    {"-", "-", 0.0f},
    {".", ".", 0.0f},
    {"-.", "-.", 0.0f},
    {"-0", "-0", -0.0f},
    {".5", ".5", 0.5f},
    {"0.25", "0.25", 0.25f},
    {"12", "12", 12.0f},
    {"-24", "-24", -24.0f},
    {"1E", "1E", 1.0f},
    {"1E-", "1E-", 1.0f},
    {"1E0", "1E0", 1.0f},
    {"1.5E-3", "1.5E-3", 1.5E-3f},
    {"2.5e+2", "2.5e+2", 250.0f},
    {"\"5\"", "\"5\"", 5.0f},
    {"\"5", "\"5", 5.0f},
    {"\"\"", "\"\"", 0.0f},
    {"&", "&", 0.0f},
    {"&H10", "&H10", 16.0f},
    {"&h1f", "&h1f", 31.0f},
    {"&O10", "&O10", 8.0f},
    {"&o17", "&o17", 15.0f},
    {"&HFFFFFFFFFFFFFFFF", "&HFFFFFFFFFFFFFFFF", 18446744073709551615.0f},
    {"&O1777777777777777777777", "&O1777777777777777777777", 18446744073709551615.0f},
    {"3.402823E38", "3.402823E38", 3.402823E38f},
    {"340282300000000000000000000000000000000", "340282300000000000000000000000000000000",
     3.402823E38f},
    {"1.401298E-45", "1.401298E-45", 1.401298E-45f},
    {"1E-45", "1E-45", 1.401298E-45f},
    {"12345678", "12345678", 12345678.0f},
    {"123456789", "123456789", 123456789.0f},
    {"12345678.0", "12345678.0", 12345678.0f},
    {"12345678.", "12345678.", 12345678.0f},
    {".12345678", ".12345678", 0.12345678f},
    {"0.00012345678", "0.00012345678", 0.00012345678f},
};
INSTANTIATE_TEST_SUITE_P(Accepted, TypedEntry, ::testing::ValuesIn(kAccepted));

const TypingCase kRefused[] = {
    {"+5", "5", 5.0f},         // a leading plus
    {"00", "0", 0.0f},         // the second 0
    {"05", "0", 0.0f},         // a 0 never stands before another digit
    {"1.2.", "1.2", 1.2f},     // the second point
    {"E5", "5", 5.0f},         // an exponent letter before any digit
    {"1.E5", "1.5", 1.5f},     // right after the point
    {"0.0E1", "0.01", 0.01f},  // before any non-zero digit
    {"1D5", "15", 15.0f},      // D is no exponent letter here
    {"1E05", "1E0", 1.0f},     // an exponent's 0 only as its last digit
    {"1E+-5", "1E+5", 1E5f},   // one exponent sign
    {"1.23456789", "1.2345678", 1.2345678f},
    {"12345678.9", "12345678.", 12345678.0f},
    {".000123456789", ".00012345678", 0.00012345678f},
    {"3.9E38", "3.9E3", 3900.0f},
    {"3.402824E38", "3.402824E3", 3402.824f},
    {"4E38", "4E3", 4000.0f},
    {"1.3E-45", "1.3E-4", 1.3E-4f},
    {"1E-46", "1E-4", 1E-4f},
    {"1,5", "15", 15.0f},
    {"\"5\"6", "\"5\"", 5.0f},  // nothing after the closing quote
    {"5\"", "5", 5.0f},         // a quote that does not open the entry
    {"&G1", "&", 0.0f},
    {"&H12345678123456789", "&H1234567812345678", static_cast<float>(0x1234567812345678ull)},
    {"&O2777777777777777777777", "&O277777777777777777777",
     static_cast<float>(0277777777777777777777ull)},  // 22 octal digits only from 0 or 1
    {"&O18", "&O1", 1.0f},
    {"5x", "5", 5.0f},
    {"-&H1", "-1", -1.0f},
    {"1 2", "12", 12.0f},
    {"." + std::string(44, '0'), "." + std::string(43, '0'), 0.0f},  // 44 zeros after the point
};
INSTANTIATE_TEST_SUITE_P(Refused, TypedEntry, ::testing::ValuesIn(kRefused));

const TypingCase kEditing[] = {
    {"12\b3", "13", 13.0f},
    {"\b\b5", "5", 5.0f},   // Backspace on an empty entry does nothing
    {"1\t2", "12", 12.0f},  // Tab's blanks are all refused
    {"1\n\x0b\x0c\x1c\x1d\x1e\x1f"
     "2",
     "12", 12.0f},  // ignored control codes
    {"1\x1b"
     "2",
     "12", 12.0f},  // any other byte goes through the rules
};
INSTANTIATE_TEST_SUITE_P(Editing, TypedEntry, ::testing::ValuesIn(kEditing));

TEST_F(InputTest, ExtendedKeysArePassedOver) {
  keys.type("1");
  keys.press_extended(75);
  keys.type("2\r");
  float destination = 0.0f;
  EXPECT_EQ(platform::edit_line(destination, platform::check_float_entry).entry, "12");
  EXPECT_EQ(destination, 12.0f);
}

TEST_F(InputTest, EnterOnAnEmptyEntryStoresZeroAndMakesANewLine) {
  platform::screen().text_cursor = {5, 20, false};
  keys.type("\r");
  float destination = 7.0f;
  platform::input_values(destination);
  EXPECT_EQ(destination, 0.0f);
  EXPECT_EQ(platform::screen().text_cursor.row, 6);
  EXPECT_EQ(platform::screen().text_cursor.column, 1);
}

// Runs the editor from (row, column) over a patterned screen and returns the screen after Enter.
std::vector<uint8_t> screen_after(input_testing::ScriptedKeysHost& keys, const char* typed,
                                  int16_t row, int16_t column) {
  platform::screen().reset(platform::ScreenKind::kGraphics);
  fill_with_pattern();
  platform::screen().text_cursor = {row, column, false};
  keys.type(typed);
  float destination = 0.0f;
  platform::input_values(destination);
  return screen_pixels();
}

TEST_F(InputTest, RefusedBytesAndBackspaceLeaveExactlyTheShorterEntrysScreen) {
  struct Case {
    const char* name;
    int16_t row, column;
    const char* typed;
    const char* same_as;
  } const cases[] = {
      {"backspace mid-row", 5, 10, "123\b\b\r", "1\r"},
      {"refused byte mid-row", 5, 10, "1x\r", "1\r"},
      {"backspace after a wrap and scroll", 24, 79, "123\b\b\r", "1\r"},
      {"refused byte at a wrap and scroll", 24, 79, "1.x\r", "1.\r"},
      {"backspace to empty", 24, 79, "12\b\b\r", "\r"},
      {"tab", 12, 40, "1\t2\r", "12\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> edited = screen_after(keys, c.typed, c.row, c.column);
    const platform::TextCursor edited_cursor = platform::screen().text_cursor;
    const std::vector<uint8_t> plain = screen_after(keys, c.same_as, c.row, c.column);
    EXPECT_TRUE(edited == plain);
    EXPECT_EQ(edited_cursor.row, platform::screen().text_cursor.row);
    EXPECT_EQ(edited_cursor.column, platform::screen().text_cursor.column);
  }
}

TEST_F(InputTest, InputCursorIsTheCellXorTheForeground) {
  fill_with_pattern();
  const std::vector<uint8_t> before = screen_pixels();
  platform::Screen& screen = platform::screen();
  screen.foreground = 11;
  screen.text_cursor = {10, 20, false};
  std::vector<uint8_t> while_waiting;
  keys.when_idle = [&] {
    while_waiting = screen_pixels();
    platform::request_stop();
  };
  float destination = 0.0f;
  platform::input_values(destination);

  ASSERT_EQ(while_waiting.size(), before.size());
  for (int32_t y = 0; y < screen.height(); ++y) {
    for (int32_t x = 0; x < screen.width(); ++x) {
      const size_t i = static_cast<size_t>(y * screen.width() + x);
      const bool in_cell = x >= 152 && x < 160 && y >= 126 && y < 140;
      ASSERT_EQ(while_waiting[i], in_cell ? before[i] ^ 11 : before[i]) << x << "," << y;
    }
  }
  EXPECT_TRUE(screen_pixels() == while_waiting) << "a stop leaves the cursor on the screen";
}

TEST_F(InputTest, StopRequestEndsTheEditorWithinOnePoll) {
  keys.type("12");
  keys.when_idle = [] { platform::request_stop(); };
  float destination = 0.0f;
  const platform::EditorResult result =
      platform::edit_line(destination, platform::check_float_entry);
  EXPECT_EQ(result.end, platform::EditorEnd::kStopRequested);
  EXPECT_EQ(destination, 12.0f) << "the destination keeps the value of the entry shown";
  // Polls for 1, 2 and the empty one after the stop: each a 10 ms pause and a yield.
  EXPECT_EQ(keys.sleeps, (std::vector<int64_t>{10, 0, 10, 0, 10, 0}));
}

TEST_F(InputTest, A256thByteIsIgnored) {
  const auto accept_all = [](std::string_view) { return platform::EntryCheck{true, 1.0f}; };
  keys.type(std::string(300, 'a'));
  keys.type("\r");
  float destination = 0.0f;
  platform::screen().text_cursor = {1, 1, false};
  const platform::EditorResult result = platform::edit_line(destination, accept_all);
  EXPECT_EQ(result.entry, std::string(255, 'a'));
  // 255 bytes from row 1, column 1 end in row 4, column 16; Enter moves to row 5.
  EXPECT_EQ(platform::screen().text_cursor.row, 5);
  EXPECT_EQ(platform::screen().text_cursor.column, 1);
}

TEST_F(InputTest, DoesNothingWhileAnErrorIsPending) {
  platform::post_runtime_error(platform::kIllegalFunctionCall);
  keys.type("5\r");
  float destination = 3.0f;
  platform::input_values(destination);
  EXPECT_EQ(destination, 3.0f);
  EXPECT_TRUE(keys.sleeps.empty());
  EXPECT_EQ(keys.script.size(), 2u);
}

}  // namespace
