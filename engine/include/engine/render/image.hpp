#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Straight (not premultiplied) RGBA pixels, 4 bytes each, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* pixel(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

// Decodes a picture file (PNG, and what else the image library reads). On failure
// returns nullopt and puts the reason in error.
std::optional<Image> loadImage(const std::string& path, std::string* error = nullptr);
// Writes a PNG. Returns false, with the reason in error, when it cannot.
bool savePng(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace engine
