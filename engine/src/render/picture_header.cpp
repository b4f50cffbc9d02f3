/*
 * Finds a picture's size in pixels from its header, without decoding the picture. readHeader picks
 * the format from the opening bytes, hands the rewound stream to the PNG or JPEG reader and sums
 * up the result as one Header value. The public functions differ in what they make of that value:
 * a message for anything wrong, a size or nothing, or a complaint about the size alone.
 */
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/render/image.hpp"

namespace engine {
namespace {

// At most four bytes fit the result; 0x02 0x80 gives 2 * 256 + 128 = 640.
std::uint32_t bigEndian(const unsigned char* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
  return value;
}

// The first chunk of a PNG is its IHDR, which holds width and height.
bool readPng(std::istream& in, PictureSize& side) {
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  // Eight signature bytes and a four-byte chunk length come before the type at 12; width follows
  // at 16 and height at 20.
  if (std::string_view(reinterpret_cast<const char*>(head + 12), 4) != "IHDR") return false;
  side = {bigEndian(head + 16, 4), bigEndian(head + 20, 4)};
  return true;
}

// Walks the JPEG markers up to the first start of frame.
bool readJpeg(std::istream& in, PictureSize& side) {
  in.seekg(2);
  for (;;) {
    int byte = in.get();
    if (byte != 0xFF) return false;
    while (byte == 0xFF) byte = in.get();  // fill bytes
    if (byte == EOF) return false;
    const int marker = byte;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length follows
    unsigned char length[2];
    if (!in.read(reinterpret_cast<char*>(length), 2)) return false;
    const std::uint32_t bytes = bigEndian(length, 2);
    if (bytes < 2) return false;
    // 0xC4, 0xC8 and 0xCC lie within the range but start no frame, so their segments are skipped
    // like the rest.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      unsigned char sof[5];  // precision, height, width
      if (!in.read(reinterpret_cast<char*>(sof), sizeof sof)) return false;
      side = {bigEndian(sof + 3, 2), bigEndian(sof + 1, 2)};
      return true;
    }
    // The length counts its own two bytes: 16 leaves 14 to skip. Below 2 the unsigned subtraction
    // would wrap, hence the check above.
    if (!in.seekg(bytes - 2, std::ios::cur)) return false;
  }
}

enum class Header { Unreadable, OtherFormat, Damaged, Read };

Header readHeader(const std::string& path, PictureSize& side) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Header::Unreadable;
  char magic[8] = {};
  in.read(magic, sizeof magic);
  // A file under eight bytes leaves the fail bit set, which would make the seek fail.
  in.clear();
  in.seekg(0);
  bool read = false;
  if (std::string_view(magic, 8) == "\x89PNG\r\n\x1a\n") {
    read = readPng(in, side);
  } else if (std::string_view(magic, 3) == "\xFF\xD8\xFF") {
    read = readJpeg(in, side);
  } else {
    return Header::OtherFormat;
  }
  return read ? Header::Read : Header::Damaged;
}

std::string overLimit(const PictureSize& side) {
  if (side.width <= kMaxPictureSide && side.height <= kMaxPictureSide) return {};
  return "picture of " + std::to_string(side.width) + " x " + std::to_string(side.height) +
         " pixels, over the limit of " + std::to_string(kMaxPictureSide) + " on a side";
}

}  // namespace

std::string pictureProblem(const std::string& path, PictureSize* size) {
  PictureSize side;
  switch (readHeader(path, side)) {
    case Header::Unreadable: return "cannot open " + path;
    case Header::OtherFormat: return "not a PNG or JPEG picture";
    case Header::Damaged: return "picture header cut short or damaged";
    case Header::Read: break;
  }
  if (side.width == 0 || side.height == 0) return "picture without pixels";
  std::string problem = overLimit(side);
  // The caller's size is written only when no problem was found.
  if (problem.empty() && size) *size = side;
  return problem;
}

std::optional<PictureSize> pictureSize(const std::string& path) {
  PictureSize side;
  if (readHeader(path, side) != Header::Read) return std::nullopt;
  return side;
}

std::string oversizedPicture(const std::string& path) {
  PictureSize side;
  return readHeader(path, side) == Header::Read ? overLimit(side) : std::string();
}

}  // namespace engine
