// The escapes of scripted keys.
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyScript, EscapesStandForTheirBytes) {
  struct Case {
    std::string text, keys;
  } const cases[] = {
      {"24", "24"},
      {R"(24\r4\r)", "24\r4\r"},
      {R"(\b\t\\)", "\b\t\\"},
      {R"(\x41\x2b\xff)", "A+\xff"},
      {R"(\x00)", std::string(1, '\0')},
      {R"(\n)", R"(\n)"},      // no escape: the backslash is a key of its own
      {R"(\xg1)", R"(\xg1)"},  // \x needs two hexadecimal digits
      {R"(\x4)", R"(\x4)"},
      {R"(a\)", R"(a\)"},
      {R"(\\r)", "\\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(headless::unescape_keys(c.text), c.keys);
  }
}

}  // namespace
