// Pictures are measured from their headers before anything decodes them, so a
// small file cannot announce gigabytes of pixels.
#include <gtest/gtest.h>

#include <chrono>

#include "blank_png.hpp"
#include "engine/render/image.hpp"
#include "scratch_dir.hpp"

namespace {

// A JPEG cut after its frame header: an APP0 segment, then a baseline frame.
std::string jpegHeader(int width, int height) {
  std::string jpeg = "\xFF\xD8";
  // The explicit length is needed because the text contains zero bytes. 18 is the two marker bytes
  // plus the 16 that the segment states as its own length.
  jpeg += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
  jpeg += std::string("\xFF\xFF\xC0\x00\x11\x08", 6);  // a fill byte before the marker
  // Height comes before width, high byte first: 5000 is stored as 19 and 136, since 19 * 256 + 136
  // = 5000.
  for (int v : {height, width}) jpeg += {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
  // Ten filler bytes complete the 17 that the frame states: 2 for the length, 1 for the precision,
  // 4 for the size and these 10.
  return jpeg + std::string(10, '\x01');
}

// The limit holds for each side and not for the area: 4097 x 1 is refused although it is tiny,
// while 4096 x 2 passes. The PNG cut at 20 bytes ends right after its width, before the height.
TEST(PictureLimit, TheHeaderDecidesWhatMayBeDecoded) {
  const ScratchDir dir;
  const std::string png = blankPng(8, 8);
  struct Case {
    const char* name;
    std::string contents;
    std::string problem;  // a part of it; empty when the picture may be decoded
  };
  const Case cases[] = {
      {"20000 x 20000 PNG", blankPng(20000, 20000), "picture of 20000 x 20000 pixels, over the limit of 4096"},
      {"one pixel too wide", blankPng(4097, 1), "4097 x 1"},
      {"one pixel too tall", blankPng(1, 4097), "1 x 4097"},
      {"at the limit", blankPng(4096, 2), ""},
      {"small", png, ""},
      {"JPEG too wide", jpegHeader(5000, 300), "5000 x 300"},
      {"JPEG", jpegHeader(640, 480), ""},
      {"no pixels", blankPng(0, 5), "without pixels"},
      {"PNG cut in its header", png.substr(0, 20), "cut short"},
      {"JPEG cut before its frame", jpegHeader(640, 480).substr(0, 12), "cut short"},
      {"BMP", std::string("BM") + std::string(60, '\0'), "not a PNG or JPEG"},
      {"web page", "<html>not found</html>", "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    dir.write("picture", c.contents);
    const std::string problem = engine::pictureProblem(dir.file("picture"));
    if (c.problem.empty()) {
      EXPECT_EQ(problem, "") << c.name;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
  }
  // No file of this name was written, so the reason must be about opening it and not about its
  // contents.
  EXPECT_NE(engine::pictureProblem(dir.file("missing")).find("cannot open"), std::string::npos);
}

TEST(PictureLimit, AnOversizedPngIsRefusedWithoutDecodingIt) {
  const ScratchDir dir;
  dir.write("bomb.png", blankPng(30000, 30000));
  std::string error;
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(engine::loadImage(dir.file("bomb.png"), &error));
  // Decoded, the picture would take 30000 * 30000 * 4 bytes, or 3.6 GB. The short time limit shows
  // that the refusal came before that work.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(100));
  EXPECT_NE(error.find("30000 x 30000"), std::string::npos) << error;

  dir.write("edge.png", blankPng(4096, 2));
  const auto edge = engine::loadImage(dir.file("edge.png"), &error);
  ASSERT_TRUE(edge) << error;
  EXPECT_EQ(edge->width, 4096);
  EXPECT_EQ(edge->height, 2);
  // Reads the last pixel of the last row, so a picture at the limit is shown to be decoded to its
  // end.
  EXPECT_EQ(edge->pixel(4095, 1)[3], 255);
}

// Here a web page and an empty file pass, though pictureProblem() rejects a web page.
// oversizedPicture() objects to size alone, so it can be asked about a file that need not be a
// picture.
TEST(PictureLimit, FilesOfAnyKindAreRefusedOnlyForAnOversizedPicture) {
  const ScratchDir dir;
  const std::pair<std::string, bool> cases[] = {
      {blankPng(4097, 4), true}, {jpegHeader(300, 9000), true}, {blankPng(40, 40), false},
      {"<html>a page</html>", false}, {"", false},
  };
  for (const auto& [contents, refused] : cases) {
    dir.write("download", contents);
    EXPECT_EQ(engine::oversizedPicture(dir.file("download")).empty(), !refused) << contents.substr(0, 8);
  }
}

}  // namespace
