// Binary PGM and PPM pictures of the screen image.
#include "platform/headless/image_dump.h"

#include <fstream>

namespace headless {
namespace {

// Three text lines: the magic, width and height, and the largest sample value; each ends in a
// newline.
std::string header(const char* magic, const platform::Screen& screen, int maxval) {
  return std::string(magic) + "\n" + std::to_string(screen.width()) + " " +
         std::to_string(screen.height()) + "\n" + std::to_string(maxval) + "\n";
}

}  // namespace

std::string index_image(const platform::Screen& screen) {
  // The largest value is 15, as plot stores colour AND 15; rows run top to bottom, each left to
  // right.
  std::string bytes = header("P5", screen, 15);
  for (int32_t y = 0; y < screen.height(); ++y) {
    for (int32_t x = 0; x < screen.width(); ++x)
      bytes.push_back(static_cast<char>(screen.pixel(x, y)));
  }
  return bytes;
}

std::string rgb_image(const platform::Screen& screen) {
  std::string bytes = header("P6", screen, 255);
  for (int32_t y = 0; y < screen.height(); ++y) {
    for (int32_t x = 0; x < screen.width(); ++x) {
      const uint32_t rgb = screen.palette_entry(screen.pixel(x, y));
      // The palette entry packs red in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0x00AA55
      // gives the bytes 0x00, 0xAA, 0x55.
      bytes.push_back(static_cast<char>((rgb >> 16) & 0xFFu));
      bytes.push_back(static_cast<char>((rgb >> 8) & 0xFFu));
      bytes.push_back(static_cast<char>(rgb & 0xFFu));
    }
  }
  return bytes;
}

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // False when opening, writing or closing failed.
  return static_cast<bool>(file);
}

}  // namespace headless
