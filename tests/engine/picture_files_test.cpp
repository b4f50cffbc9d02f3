// PNG and JPEG files read into straight RGBA and PNGs written back, at both speeds.
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include "engine/render/image.hpp"
#include "scratch_dir.hpp"

namespace {

// Every channel varies, alpha included, so a swapped or premultiplied channel shows.
engine::Image gradient(int width, int height) {
  // Four bytes per pixel, rows one after another without padding.
  engine::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      // The casts keep the low eight bits, so large values wrap: at x = 36, y = 22 the blue
      // product 792 is stored as 24. Alpha falls by one per column, from 255 to 219 in a picture
      // 37 wide.
      p[0] = std::uint8_t(x * 7), p[1] = std::uint8_t(y * 11), p[2] = std::uint8_t(x * y), p[3] = std::uint8_t(255 - x);
    }
  }
  return image;
}

// Writes a picture of one flat colour. A failed assertion here returns from this helper only, not
// from the calling test.
void writeJpeg(const std::string& path, int width, int height, const std::uint8_t rgb[3]) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(file);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error handler must be in place before the compressor is created, because creation may
  // already report through it. libjpeg's standard handler ends the process on a fatal error.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; the quality comes after,
  // or the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(std::size_t(width) * 3);
  for (int x = 0; x < width; ++x) std::copy(rgb, rgb + 3, row.begin() + x * 3);
  // The same row goes out again and again; jpeg_write_scanlines advances next_scanline, which ends
  // the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  // Finishing writes the rest of the data, so it must come before fclose. Destroying the
  // compressor does not close the file.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

TEST(PictureFiles, PngsComeBackPixelForPixelAtEitherSpeed) {
  const ScratchDir dir;
  const engine::Image image = gradient(37, 23);
  // The second round overwrites the first file, and both must decode to the same bytes, alpha
  // included.
  for (const auto speed : {engine::PngSpeed::Small, engine::PngSpeed::Fast}) {
    std::string error;
    ASSERT_TRUE(engine::savePng(image, dir.file("g.png"), &error, speed)) << error;
    const auto read = engine::loadImage(dir.file("g.png"), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width, 37);
    EXPECT_EQ(read->height, 23);
    EXPECT_EQ(read->rgba, image.rgba);
  }
}

TEST(PictureFiles, JpegsComeOpaqueInRgba) {
  const ScratchDir dir;
  const std::uint8_t orange[3] = {240, 140, 30};
  // At 33 x 17 the last column and row spill one pixel into a new 8 x 8 block, so the far corner
  // checks a block that is mostly padding.
  writeJpeg(dir.file("o.jpg"), 33, 17, orange);
  std::string error;
  const auto read = engine::loadImage(dir.file("o.jpg"), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->width, 33);
  EXPECT_EQ(read->height, 17);
  ASSERT_EQ(read->rgba.size(), 33u * 17 * 4);
  for (const std::uint8_t* p : {read->pixel(0, 0), read->pixel(32, 16)}) {
    // JPEG is lossy, so colours get a tolerance, while alpha is not stored in the file and must be
    // exactly 255.
    EXPECT_NEAR(p[0], 240, 4);
    EXPECT_NEAR(p[1], 140, 4);
    EXPECT_NEAR(p[2], 30, 4);
    EXPECT_EQ(p[3], 255);
  }
}

TEST(PictureFiles, DamagedFilesAndUnwritablePlacesSayWhy) {
  const ScratchDir dir;
  const std::uint8_t grey[3] = {128, 128, 128};
  writeJpeg(dir.file("whole.jpg"), 64, 64, grey);
  ASSERT_TRUE(engine::savePng(gradient(64, 64), dir.file("whole.png")));
  for (const char* name : {"whole.jpg", "whole.png"}) {
    // 400 bytes reach well past the 33 bytes of a PNG's signature and header, so the size can be
    // read and the failure has to come from what follows.
    dir.write("cut", dir.read(name).substr(0, 400));
    std::string error;
    EXPECT_FALSE(engine::loadImage(dir.file("cut"), &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  std::string error;
  // The folders do not exist, and saving is expected to fail rather than create them.
  EXPECT_FALSE(engine::savePng(gradient(4, 4), dir.file("no/such/dir/x.png"), &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace
