// Draws a small showcase scene (rotated, scaled, tinted and half-transparent
// sprites, additive particles, a progress bar, labels and a fill) and compares it with the picture kept in
// docs/screenshots. GLIMMORA_UPDATE_SCREENSHOTS=1 rewrites that picture.
#include <cmath>
#include <cstdlib>

#include "engine/nodes/label.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/progress_timer.hpp"
#include "engine/render_fixture.hpp"

namespace render_test {
namespace {

namespace fs = std::filesystem;

// Tests know their data directory; the docs sit beside the tests.
const fs::path kScreenshot = fs::path(GLIMMORA_TEST_DATA).parent_path().parent_path() / "docs" / "screenshots" /
                             "render-showcase.png";

// Coverage of a shape sampled 4 x 4 times per pixel, so edges are smooth.
std::function<Color(int, int)> shape(Color colour, const std::function<bool(double, double)>& inside) {
  // Both arguments are captured by value, because the returned function is used after this call
  // has ended.
  return [colour, inside](int x, int y) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
      // Samples lie at 0.125, 0.375, 0.625 and 0.875 within the pixel, and a hit adds one, up to
      // 16.
      for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
    }
    // Coverage goes into alpha alone: with 8 of 16 hits, 255 becomes 127. The colour stays whole,
    // so edges do not darken.
    return Color{colour.r, colour.g, colour.b, std::uint8_t(colour.a * hits / 16)};
  };
}

bool inRoundedRect(double x, double y, double w, double h, double r) {
  // Distances beyond the lines through the corner centres, zero between them. For 160 x 200 with
  // radius 28, the corner (0, 0) gives 28 and 28, whose squares sum to 1568, over 784, so it is
  // outside. (0, 100) gives 28 and 0 and is inside.
  const double dx = std::max({r - x, 0.0, x - (w - r)}), dy = std::max({r - y, 0.0, y - (h - r)});
  return x >= 0 && y >= 0 && x <= w && y <= h && dx * dx + dy * dy <= r * r;
}

class RenderShowcase : public RenderFixture {
 protected:
  // Must run before buildScene(), which loads these pictures by name.
  void drawPictures() {
    writePicture("sky.png", 2, 640, [](int, int y) {
      // Dividing by 639 lets the last row reach exactly 1, so the colour runs from (214, 200, 250)
      // at the top to (254, 220, 210) at the bottom.
      const double t = y / 639.0;
      return Color{std::uint8_t(214 + 40 * t), std::uint8_t(200 + 20 * t), std::uint8_t(250 - 40 * t), 255};
    });
    // A white card with a dark outline that tinting barely changes.
    writePicture("card.png", 160, 200, [](int x, int y) {
      const Color rim = shape({120, 110, 140, 255}, [](double px, double py) {
        return inRoundedRect(px, py, 160, 200, 28);
      })(x, y);
      // Inset by 5 on every side, with a radius of 23 = 28 - 5, so the outline is equally wide
      // around the corners.
      const Color face = shape(kWhite, [](double px, double py) {
        return inRoundedRect(px - 5, py - 5, 150, 190, 23);
      })(x, y);
      // Mixes from rim to white by how much of the pixel the face covers. Alpha comes from the
      // rim, whose shape contains the face.
      const double f = face.a / 255.0;
      return Color{std::uint8_t(rim.r + (255 - rim.r) * f), std::uint8_t(rim.g + (255 - rim.g) * f),
                   std::uint8_t(rim.b + (255 - rim.b) * f), rim.a};
    });
    writePicture("disc.png", 64, 64, shape(kWhite, [](double x, double y) {
      return std::hypot(x - 32, y - 32) <= 31;
    }));
    writePicture("bar.png", 320, 28, shape(kWhite, [](double x, double y) {
      return inRoundedRect(x, y, 320, 28, 14);
    }));
    writePicture("spark.png", 32, 32, [](int x, int y) {
      const double dx = std::abs(x + 0.5 - 16) / 16, dy = std::abs(y + 0.5 - 16) / 16;
      // A star with four points: the square roots make the light fall off fastest off the axes.
      // Next to the centre the glow is about 0.95; in the corners the sum is negative, and without
      // the clamp it could not be converted to a byte.
      const double glow = std::clamp(1 - std::sqrt(dx) - std::sqrt(dy) + 0.3, 0.0, 1.0);
      return Color{255, 250, 220, std::uint8_t(255 * glow)};
    });
  }

  void buildScene() {
    auto sky = addSprite("sky.png", {480, 320});
    // The picture is 2 pixels wide, so a scale of 480 fills the width of 960.
    sky->setScale(480, 1);
    // The cards are 160 wide and stand 135 apart, so they overlap. The z values put the middle one
    // in front and the left one at the back, which differs from the order of adding.
    const struct {
      Vec2 at;
      double rotation;
      Color tint;
      int z;
    } cards[] = {{{345, 300}, -12, {255, 190, 215, 255}, 0},
                 {{480, 290}, 0, {190, 240, 215, 255}, 2},
                 {{615, 300}, 12, {190, 215, 255, 255}, 1}};
    for (const auto& c : cards) {
      auto card = Sprite::create("card.png");
      card->setPosition(c.at);
      card->setRotation(c.rotation);
      card->setColor(c.tint);
      scene->addChild(card, c.z);
      auto disc = Sprite::create("disc.png");
      // In the card's own coordinates, where 80 is half its width; as a child, the disc turns with
      // the card.
      disc->setPosition({80, 120});
      disc->setColor({c.tint.r, std::uint8_t(c.tint.g / 2), std::uint8_t(c.tint.b * 3 / 4), 255});
      card->addChild(disc);
    }
    // The ranges fit a byte: opacity runs from 90 to 222 and green from 150 to 238.
    for (int i = 0; i < 12; ++i) {
      auto bubble = addSprite("disc.png", {40.0 + i * 80, 80 + 30 * std::sin(i)});
      bubble->setScale(0.4 + 0.1 * (i % 4));
      bubble->setOpacity(std::uint8_t(90 + 12 * i));
      bubble->setColor({255, std::uint8_t(150 + 8 * i), 200, 255});
    }
    // Glitter drifting down from the top edge.
    writeText("glitter.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>70</integer>
  <key>duration</key><integer>-1</integer>
  <key>emissionRate</key><integer>25</integer>
  <key>particleLifespan</key><real>2.6</real>
  <key>angle</key><integer>270</integer><key>angleVariance</key><integer>25</integer>
  <key>speed</key><integer>60</integer><key>speedVariance</key><integer>20</integer>
  <key>sourcePositionVariancex</key><integer>460</integer>
  <key>startParticleSize</key><integer>26</integer><key>startParticleSizeVariance</key><integer>10</integer>
  <key>finishParticleSize</key><integer>10</integer>
  <key>rotationStart</key><integer>0</integer><key>rotationStartVariance</key><integer>45</integer>
  <key>rotationEnd</key><integer>180</integer>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.85</real>
  <key>startColorBlue</key><real>0.7</real><key>startColorAlpha</key><real>0.9</real>
  <key>startColorVarianceBlue</key><real>0.3</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.6</real>
  <key>finishColorBlue</key><real>0.9</real><key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>
)");
    // The plist and spark.png must both exist by now. At 25 per second and a life of 2.6 seconds
    // about 65 particles are alive at once, so the maximum of 70 does not cut the stream.
    auto glitter = ParticleSystem::create("glitter.plist");
    glitter->setPosition({480, 630});
    scene->addChild(glitter, 5);
    // A bar two thirds full over its track.
    auto track = addSprite("bar.png", {480, 150});
    track->setColor({120, 110, 140, 255});
    track->setOpacity(110);
    auto bar = ProgressTimer::create(Sprite::create("bar.png"));
    bar->setMidpoint({0, 0.5});
    bar->setBarChangeRate({1, 0});
    // The bar spans x from 320 to 640, so 65 percent of its 320 points ends at 528.
    bar->setPercentage(65);
    bar->setColor({250, 130, 180, 255});
    bar->setPosition({480, 150});
    scene->addChild(bar);
    scene->addChild(Paint::create({{0, 0}, {960, 36}}, {60, 40, 90, 140}), 6);
    auto title = Label::create("Glimmora", 72);
    title->setBold(true);
    title->setColor({110, 60, 140, 255});
    title->setPosition({480, 510});
    scene->addChild(title, 6);
    auto footer = Label::create("sprites, tints, opacity, z order, a progress bar, additive particles, text", 18);
    footer->setAnchorPoint({0, 0});
    footer->setPosition({12, 6});
    scene->addChild(footer, 6);
  }
};

TEST_F(RenderShowcase, LooksAsTheScreenshotShows) {
  drawPictures();
  buildScene();
  // 75 frames are 2.5 seconds, which gives the glitter time to spread before the one picture is
  // taken. The number is part of the result: changing it moves the particles and calls for a new
  // screenshot.
  for (int frame = 0; frame < 75; ++frame) Director::instance().mainLoop();
  auto renderer = FrameRenderer::createSoftware(960, 640);
  const Image frame = shoot(*renderer);
  // shoot() returns an empty image when the capture fails, so this stops before an empty frame is
  // saved or compared.
  ASSERT_EQ(frame.width, 960);

  // Being set is enough, whatever the value, even 0. The test then ends as skipped, since
  // comparing the frame with itself would prove nothing.
  if (std::getenv("GLIMMORA_UPDATE_SCREENSHOTS")) {
    fs::create_directories(kScreenshot.parent_path());
    ASSERT_TRUE(savePng(frame, kScreenshot.string()));
    GTEST_SKIP() << "rewrote " << kScreenshot;
  }
  const auto kept = loadImage(kScreenshot.string());
  ASSERT_TRUE(kept) << "no " << kScreenshot << "; run with GLIMMORA_UPDATE_SCREENSHOTS=1";
  // Equal sizes let the loop below use one index for both pictures.
  ASSERT_EQ(kept->width, frame.width);
  ASSERT_EQ(kept->height, frame.height);
  // Anti-aliasing may move with library versions; shapes, places and colours may not.
  std::size_t differing = 0;
  for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
    int worst = 0;
    // The largest difference among red, green and blue; alpha is left out. The bytes are widened
    // to int before subtracting, so a negative difference is handled correctly.
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(frame.rgba[i + c] - kept->rgba[i + c]));
    differing += worst > 40;
  }
  // One pixel in a thousand is the bound: 960 * 640 / 1000 is 614 in whole numbers, so at most 613
  // may differ.
  EXPECT_LT(differing, frame.rgba.size() / 4 / 1000) << differing << " pixels differ from " << kScreenshot;
}

}  // namespace
}  // namespace render_test
