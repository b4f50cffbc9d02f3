// How pictures get their pixels: decoded ahead in a window, read from the
// file only when needed headless, and kept across scenes when asked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "render_fixture.hpp"

namespace {

using namespace render_test;

// Each test writes small PNGs, asks the shared cache for them and checks when their pixels get
// decoded, either directly or by drawing sprites with a software renderer and sampling the shot.
// The decoding mode and the loaded textures live in the one cache instance, so a test sets the
// mode before it adds a picture, and teardown puts the mode back to Ahead for whichever test runs
// next.
class TextureCacheTest : public RenderFixture {
 protected:
  void TearDown() override {
    TextureCache::instance().setDecoding(TextureCache::Decoding::Ahead);
    RenderFixture::TearDown();
  }
  TextureCache& cache() { return TextureCache::instance(); }
};

TEST_F(TextureCacheTest, HeadlessPicturesHaveTheirHeaderSizeAndDecodeOnlyWhenRead) {
  cache().setDecoding(TextureCache::Decoding::WhenRead);
  writePng("red.png", 30, 12, kRed);
  const Ptr<Texture> texture = cache().addImage("red.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 30);
  EXPECT_EQ(texture->height(), 12);
  EXPECT_FALSE(texture->hasPixels());
  EXPECT_FALSE(texture->pixelsReady()) << "nothing decodes it until it is read";
  // In this mode a prefetch decodes nothing, even for a picture already in the cache.
  cache().prefetch({"red.png", "other.png"});
  EXPECT_FALSE(texture->pixelsReady());
  // Reading image() decodes on the spot: 30 x 12 pixels at 4 bytes each make 1440 bytes.
  EXPECT_EQ(texture->image().rgba.size(), 30u * 12 * 4);
  EXPECT_EQ(texture->image().rgba[0], 255);

  // Drawn for a screenshot, a picture shows as it would have in a window.
  addSprite("red.png", {100, 100});
  auto renderer = FrameRenderer::createSoftware(480, 320);
  EXPECT_TRUE(near(at(shoot(*renderer), {100, 100}), kRed));
}

// A screenshot hands the pictures it shows to the decoding threads together;
// one that the renderer already holds a copy of is not decoded again.
TEST_F(TextureCacheTest, HeadlessScreenshotsDecodeOnlyPicturesWithoutACopy) {
  cache().setDecoding(TextureCache::Decoding::WhenRead);
  writePng("red.png", 30, 30, kRed);
  writePng("green.png", 30, 30, kGreen);
  const Texture* red = addSprite("red.png", {100, 100})->texture();
  auto renderer = FrameRenderer::createSoftware(480, 320);
  EXPECT_TRUE(near(at(shoot(*renderer), {100, 100}), kRed));
  EXPECT_FALSE(red->hasPixels());

  // The same renderer draws both shots, so it still holds its copy of red and only green needs
  // decoding.
  const Texture* green = addSprite("green.png", {300, 100})->texture();
  const Image shot = shoot(*renderer);
  EXPECT_TRUE(near(at(shot, {100, 100}), kRed));
  EXPECT_TRUE(near(at(shot, {300, 100}), kGreen));
  EXPECT_FALSE(red->pixelsReady()) << "drawn from the renderer's copy";
  EXPECT_FALSE(green->hasPixels());
}

TEST_F(TextureCacheTest, APictureWhoseDataIsBrokenIsLoggedOnceWhenDrawnAndDrawsNothing) {
  writePng("good.png", 20, 20, kRed);
  std::string bytes;
  {
    std::ifstream in(root / "good.png", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The PNG signature (8 bytes) and header chunk (25) end at byte 33, so 40 bytes keep the size
  // readable but hold no picture data.
  std::ofstream(root / "cut.png", std::ios::binary) << bytes.substr(0, 40);
  for (const auto decoding : {TextureCache::Decoding::Ahead, TextureCache::Decoding::WhenRead}) {
    // Without this the second pass would get the first pass's texture back instead of loading the
    // file under its own mode.
    cache().removeAllTextures();
    cache().setDecoding(decoding);
    auto sprite = addSprite("cut.png", {100, 100});
    ASSERT_TRUE(sprite->texture()) << "its header is sound";
    EXPECT_EQ(sprite->contentSize(), (Size{20, 20}));
    auto renderer = FrameRenderer::createSoftware(480, 320);
    ::testing::internal::CaptureStderr();
    const Image first = shoot(*renderer);
    shoot(*renderer);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(near(at(first, {100, 100}), kBlack));
    const std::string line = "E/texture: cannot load picture " + (root / "cut.png").string();
    EXPECT_NE(err.find(line), std::string::npos) << err;
    // First and last match coincide for a single line, but also when there is none, which the
    // check above rules out.
    EXPECT_EQ(err.find(line), err.rfind(line)) << "once: " << err;
    sprite->removeFromParent();
  }
}

TEST_F(TextureCacheTest, KeptPicturesOutliveEmptyingTheCache) {
  writePng("cover.png", 8, 8, kBlue);
  writePng("scene.png", 8, 8, kGreen);
  cache().keep("cover.png");
  // The raw pointer holds no reference, so only the cache keeps the picture alive.
  const Texture* cover = cache().addImage("cover.png").get();
  cache().addImage("scene.png");
  cache().removeAllTextures();
  EXPECT_EQ(cache().size(), 1u);
  EXPECT_EQ(cache().addImage("cover.png").get(), cover);
  EXPECT_EQ(cache().paths(), (std::vector<std::string>{(root / "cover.png").string()}));
}

}  // namespace
