#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "asset_fixture.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace render_test {

using namespace engine;

// Fills its content rectangle with its colour, in a chosen blend mode.
class Paint : public Node {
 public:
  static Ptr<Paint> create(Rect area, Color colour, BlendMode blend = BlendMode::Normal) {
    auto paint = make<Paint>();
    paint->setPosition(area.origin);
    paint->setContentSize(area.size);
    paint->setColor(colour);
    paint->blend_ = blend;
    return paint;
  }
  void draw(Renderer& renderer, const Affine& world, double opacity) override {
    renderer.setBlendMode(blend_);
    renderer.fillRect(world, {{0, 0}, contentSize()}, color(), opacity);
  }

 private:
  BlendMode blend_ = BlendMode::Normal;
};

inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kRed{255, 0, 0, 255};
inline constexpr Color kGreen{0, 255, 0, 255};
inline constexpr Color kBlue{0, 0, 255, 255};
inline constexpr Color kWhite{255, 255, 255, 255};

inline testing::AssertionResult near(Color actual, Color expected, int tolerance = 2) {
  const bool close = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                     std::abs(actual.b - expected.b) <= tolerance;
  if (close) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                     << testing::PrintToString(expected);
}

// A running empty scene, assets and writable files in a folder of the test's
// own, and helpers to draw and read back frames.
class RenderFixture : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    cancelScreenCaptures();
    FileUtils::instance().setWritablePath((root / "out").string());
  }
  void TearDown() override {
    cancelScreenCaptures();
    AssetTest::TearDown();
  }

  // Writes a w x h picture into the asset root; colour(x, y) with y = 0 the top row.
  void writePicture(const std::string& name, int w, int h, const std::function<Color(int x, int y)>& colour) {
    Image image{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Color c = colour(x, y);
        std::uint8_t* p = image.pixel(x, y);
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    }
    std::string error;
    ASSERT_TRUE(savePng(image, (root / name).string(), &error)) << error;
  }

  // Draws the next frame with a capture and returns what was written.
  Image shoot(FrameRenderer& renderer, const std::string& name = "frame.png") {
    std::string written;
    captureScreen([&](bool ok, const std::string& path) { written = ok ? path : ""; }, name);
    renderer.drawFrame();
    renderer.finishCaptures();
    EXPECT_FALSE(written.empty()) << "capture failed";
    return loadImage(written).value_or(Image{});
  }

  // The colour at a design point under exact fit.
  static Color at(const Image& frame, Vec2 design) {
    const Size d = Director::instance().designSize();
    const int x = std::clamp(int(design.x * frame.width / d.width), 0, frame.width - 1);
    const int y = std::clamp(int((d.height - design.y) * frame.height / d.height), 0, frame.height - 1);
    const std::uint8_t* p = frame.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }

  Ptr<Sprite> addSprite(const std::string& image, Vec2 position) {
    auto sprite = Sprite::create(image);
    sprite->setPosition(position);
    scene->addChild(sprite);
    return sprite;
  }
};

}  // namespace render_test
