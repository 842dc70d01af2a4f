// The glyph of 'A' in the font as a picture, one text line per glyph row ('#' a set bit), for the
// tests that read it back from the glyph table and from a painted cell.
#pragma once

#include <string>

namespace text_testing {

// Row 0 lies above the 14 rows a text cell shows, row 15 below them.
// clang-format off
inline constexpr const char* kCapitalARows[16] = {
    "........",
    "........",
    "...#....",
    "..###...",
    ".##.##..",
    "##...##.",
    "##...##.",
    "#######.",
    "##...##.",
    "##...##.",
    "##...##.",
    "##...##.",
    "........",
    "........",
    "........",
    "........",
};
// clang-format on

// Rows first to last of the picture, each ended by a new line.
inline std::string capital_a_picture(int first = 0, int last = 15) {
  std::string picture;
  for (int row = first; row <= last; ++row) {
    picture += kCapitalARows[row];
    picture += '\n';
  }
  return picture;
}

}  // namespace text_testing
