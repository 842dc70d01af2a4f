// Pictures of the screen image for a headless run: palette indexes as a binary PGM, and colours
// through the 16-entry palette as a binary PPM.
#pragma once

#include <string>

#include "platform/core/screen.h"

namespace headless {

// "P5\n640 350\n15\n" and one byte per pixel, rows top to bottom.
std::string index_image(const platform::Screen& screen);
// "P6\n640 350\n255\n" and red, green, blue per pixel.
std::string rgb_image(const platform::Screen& screen);

// Writes the bytes to the file; false when that fails.
bool write_file(const std::string& path, const std::string& bytes);

}  // namespace headless
