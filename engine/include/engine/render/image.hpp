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

// No picture wider or taller than this is decoded: a small compressed file can
// announce gigabytes of pixels.
constexpr std::uint32_t kMaxPictureSide = 4096;

struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Why a picture file may not be decoded, read from its header alone: unreadable,
// not a PNG or JPEG, header damaged, no pixels, or over kMaxPictureSide on a
// side. Empty when it may; then size, when given, receives what the header says.
std::string pictureProblem(const std::string& path, PictureSize* size = nullptr);
// The pixels a PNG or JPEG file's header announces; nullopt for a file that
// cannot be read, is of another kind, or whose header is damaged.
std::optional<PictureSize> pictureSize(const std::string& path);
// For a file that may hold anything: empty unless it is a PNG or JPEG whose
// header announces more than kMaxPictureSide pixels on a side; then why it is refused.
std::string oversizedPicture(const std::string& path);

// Decodes a PNG or JPEG file that pictureProblem() accepts. On failure returns
// nullopt and puts the reason in error.
std::optional<Image> loadImage(const std::string& path, std::string* error = nullptr);
// Small files, or quick ones that may be a few times larger (screenshots).
enum class PngSpeed { Small, Fast };
// Writes a PNG. Returns false, with the reason in error, when it cannot.
bool savePng(const Image& image, const std::string& path, std::string* error = nullptr,
             PngSpeed speed = PngSpeed::Small);

}  // namespace engine
