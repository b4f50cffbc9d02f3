/*
 * Draws small scenes with a software renderer, reads the captured frame back and compares the
 * colour at chosen points with the colour worked out by hand. Points are in design space, 960 x
 * 640 with y up, and at() maps them to pixels of whatever size the frame has, so the same points
 * serve large and small targets. Pictures are written to the test's own asset folder before the
 * sprites that use them are created. The later tests turn from colours to the renderer's counts of
 * textures, quads and batches, and to when a picture's pixels are copied to it.
 */
#include <chrono>
#include <thread>
#include <vector>

#include "engine/nodes/label.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/progress_timer.hpp"
#include "engine/render/render_costs.hpp"
#include "engine/scene/transition.hpp"
#include "engine/web/web_host.hpp"
#include "engine/web/web_view.hpp"
#include "engine/render_fixture.hpp"

namespace render_test {
namespace {

// A point to look at in a frame and the colour it must have there, within the tolerance of near().
struct Probe {
  Vec2 design;
  Color expected;
};

// 40 x 40 pixels: red, green over blue, white (top-left, top-right, bottom-left, bottom-right).
Color quadrant(int x, int y) {
  // Rows count from the top here, as writePicture() passes them, so y < 20 is the upper half,
  // although y points up in design space.
  if (y < 20) return x < 20 ? kRed : kGreen;
  return x < 20 ? kBlue : kWhite;
}

// 40 x 20 pixels: left half red, right half green.
Color halves(int x, int) { return x < 20 ? kRed : kGreen; }

using RenderDraw = RenderFixture;

TEST_F(RenderDraw, SpriteLandsUprightWhereItsPositionSaysOnEveryTargetSize) {
  writePicture("quadrants.png", 40, 40, quadrant);
  addSprite("quadrants.png", {200, 150});
  // The sprite is centred on (200, 150) and spans (180, 130) to (220, 170). The first four probes
  // lie 10 points off the centre in both directions, one in each quadrant, so a flipped or
  // mirrored picture fails. The other four lie 30 points off, just outside it.
  const std::vector<Probe> probes = {
      {{190, 160}, kRed},   {{210, 160}, kGreen}, {{190, 140}, kBlue},  {{210, 140}, kWhite},
      {{170, 150}, kBlack}, {{230, 150}, kBlack}, {{200, 120}, kBlack}, {{200, 180}, kBlack},
  };
  // The last two are of another shape: the picture keeps its own, with bars,
  // and the capture holds the picture alone.
  const struct {
    int width, height;
    // The size the capture must have. The design is 3:2, so a 1200 x 320 target leaves a picture
    // 320 * 1.5 = 480 wide, and a 320 x 640 one leaves 320 / 1.5 = 213 rows.
    int pictureWidth, pictureHeight;
  } targets[] = {{960, 640, 960, 640}, {480, 320, 480, 320}, {1200, 320, 480, 320}, {320, 640, 320, 213}};
  for (const auto& t : targets) {
    SCOPED_TRACE(testing::Message() << t.width << "x" << t.height);
    auto renderer = FrameRenderer::createSoftware(t.width, t.height);
    ASSERT_TRUE(renderer);
    const Image frame = shoot(*renderer);
    // The size comes first and is fatal, because at() scales the probes by the frame's own width
    // and height.
    ASSERT_EQ(frame.width, t.pictureWidth);
    ASSERT_EQ(frame.height, t.pictureHeight);
    for (const Probe& p : probes) {
      EXPECT_TRUE(near(at(frame, p.design), p.expected)) << "at " << p.design.x << "," << p.design.y;
    }
  }
}

// A new renderer draws a pixel in each of its states before its first frame.
TEST_F(RenderDraw, TheFirstFrameShowsOnlyTheScene) {
  // The blue covers the whole design area, so another colour in the corner could not come from the
  // scene.
  scene->addChild(Paint::create({{0, 0}, {960, 640}}, kBlue));
  auto renderer = FrameRenderer::createSoftware(480, 320);
  const Image shot = shoot(*renderer);
  const std::uint8_t* corner = shot.pixel(0, 0);
  EXPECT_TRUE(near({corner[0], corner[1], corner[2], corner[3]}, kBlue));
}

TEST_F(RenderDraw, HiddenNodeIsNotDrawnNorAreItsChildren) {
  writePng("red.png", 40, 40, kRed);
  writePng("green.png", 40, 40, kGreen);
  auto hidden = addSprite("red.png", {100, 100});
  hidden->setVisible(false);
  auto child = Sprite::create("green.png");
  child->setPosition({120, 20});  // parent space: design (200, 100)
  hidden->addChild(child);
  // The control: a visible sprite of the same green picture must show, so black at the child's
  // place means it was hidden, not that its picture failed to load.
  addSprite("green.png", {300, 100});

  auto renderer = FrameRenderer::createSoftware(960, 640);
  const Image frame = shoot(*renderer);
  EXPECT_TRUE(near(at(frame, {100, 100}), kBlack));
  EXPECT_TRUE(near(at(frame, {200, 100}), kBlack));
  EXPECT_TRUE(near(at(frame, {300, 100}), kGreen));
}

// The parent's opacity, the sprite's own and the tint multiply, and the result is blended over
// what lies under it. For "half of half", 128/255 * 128/255 is about 0.25, which makes white over
// black 64. For "tinted half over red", blue gives 255 * 0.5 = 128 and the red beneath keeps 127.
TEST_F(RenderDraw, OpacityTintAndCascadeMultiply) {
  struct Case {
    const char* name;
    std::uint8_t parentOpacity, ownOpacity;
    Color tint;
    Color under, expected;
  };
  const Case cases[] = {
      {"opaque", 255, 255, kWhite, kBlue, kWhite},
      {"half over blue", 255, 128, kWhite, kBlue, {128, 128, 255, 255}},
      {"half of half", 128, 128, kWhite, kBlack, {64, 64, 64, 255}},
      {"parent half", 128, 255, kWhite, kBlack, {128, 128, 128, 255}},
      {"tint", 255, 255, {0, 128, 255, 255}, kBlack, {0, 128, 255, 255}},
      {"tinted half over red", 255, 128, {0, 0, 255, 255}, kRed, {127, 0, 128, 255}},
  };
  writePng("white.png", 40, 40, kWhite);
  auto renderer = FrameRenderer::createSoftware(480, 320);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The renderer is shared by the cases but the scene is rebuilt, or the sprites of earlier
    // cases would show through the translucent ones.
    scene->removeAllChildren();
    scene->addChild(Paint::create({{0, 0}, {960, 640}}, c.under));
    auto parent = Node::create();
    parent->setOpacity(c.parentOpacity);
    scene->addChild(parent);
    auto sprite = Sprite::create("white.png");
    sprite->setPosition({480, 320});
    sprite->setOpacity(c.ownOpacity);
    sprite->setColor(c.tint);
    parent->addChild(sprite);
    EXPECT_TRUE(near(at(shoot(*renderer), {480, 320}), c.expected));
  }
}

TEST_F(RenderDraw, ZOrderDecidesWhichOverlappingSpriteIsOnTop) {
  struct Case {
    const char* name;
    bool greenIsChildOfRed;
    // greenZ orders green among its siblings, or among red's children when it is one; there a
    // negative value puts it behind red itself. Green's global z is never set, so a redGlobalZ of
    // 1 lifts red over it even against a local z of 5.
    int redZ, greenZ;
    double redGlobalZ;
    Color expected;
  };
  const Case cases[] = {
      {"later sibling on top", false, 0, 0, 0, kGreen},
      {"higher local z on top", false, 1, 0, 0, kRed},
      {"global z over tree order", false, 0, 5, 1, kRed},
      {"child over its parent", true, 0, 0, 0, kGreen},
      {"negative z child behind its parent", true, 0, -1, 0, kRed},
  };
  writePng("red.png", 40, 40, kRed);
  writePng("green.png", 40, 40, kGreen);
  auto renderer = FrameRenderer::createSoftware(480, 320);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    auto red = Sprite::create("red.png");
    red->setPosition({480, 320});
    red->setGlobalZOrder(c.redGlobalZ);
    scene->addChild(red, c.redZ);
    auto green = Sprite::create("green.png");
    if (c.greenIsChildOfRed) {
      // In red's own space (20, 20) is the centre of its 40 x 40 picture, so green covers the same
      // design point as in the sibling cases.
      green->setPosition({20, 20});
      red->addChild(green, c.greenZ);
    } else {
      green->setPosition({480, 320});
      scene->addChild(green, c.greenZ);
    }
    EXPECT_TRUE(near(at(shoot(*renderer), {480, 320}), c.expected));
  }
}

TEST_F(RenderDraw, RotationAndScaleTurnThePictureAboutItsAnchor) {
  struct Case {
    const char* name;
    // The rotation is in degrees, clockwise. With 90 and a scale of 2 the picture becomes 40 wide
    // and 80 high, spanning (460, 280) to (500, 360): (480, 350) is in its upper, red half, while
    // (510, 320) and (480, 370) are just outside.
    double rotation, scaleX, scaleY;
    std::vector<Probe> probes;
  };
  // The picture is 40 x 20 points, red on its left, centred on (480, 320).
  const std::vector<Case> cases = {
      {"a quarter turn clockwise puts the left half on top", 90, 2, 2,
       {{{480, 350}, kRed}, {{480, 290}, kGreen}, {{510, 320}, kBlack}, {{480, 370}, kBlack}}},
      {"a half turn swaps the halves", 180, 1, 1, {{{470, 320}, kGreen}, {{490, 320}, kRed}}},
      {"x and y scale apart", 0, 2, 1,
       {{{450, 320}, kRed}, {{510, 320}, kGreen}, {{480, 335}, kBlack}, {{530, 320}, kBlack}}},
      {"mirrored by a negative scale", 0, -1, 1, {{{470, 320}, kGreen}, {{490, 320}, kRed}}},
  };
  writePicture("halves.png", 40, 20, halves);
  auto sprite = addSprite("halves.png", {480, 320});
  auto renderer = FrameRenderer::createSoftware(960, 640);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One sprite serves all the cases, so rotation and both scales are set every time and nothing
    // carries over from the case before.
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scaleX, c.scaleY);
    const Image frame = shoot(*renderer);
    for (const Probe& p : c.probes) {
      EXPECT_TRUE(near(at(frame, p.design), p.expected)) << "at " << p.design.x << "," << p.design.y;
    }
  }
}

TEST_F(RenderDraw, AdditiveBlendAddsAndTheNextNodeDrawsNormallyAgain) {
  writePng("white.png", 40, 40, kWhite);
  scene->addChild(Paint::create({{0, 0}, {960, 640}}, {100, 0, 0, 255}));
  // Only the left half is covered, which leaves x = 700 to show the base colour without the
  // addition.
  scene->addChild(Paint::create({{0, 0}, {480, 640}}, {0, 100, 0, 255}, BlendMode::Additive));
  // A sprite sets no blend mode of its own.
  auto sprite = addSprite("white.png", {200, 100});
  sprite->setColor({0, 0, 200, 255});
  sprite->setOpacity(128);

  auto renderer = FrameRenderer::createSoftware(480, 320);
  const Image frame = shoot(*renderer);
  EXPECT_TRUE(near(at(frame, {200, 300}), {100, 100, 0, 255}));
  EXPECT_TRUE(near(at(frame, {700, 300}), {100, 0, 0, 255}));
  // Half of blue 200 over (100, 100, 0) gives (50, 50, 100). Had the additive mode stayed on, the
  // red and green beneath would have kept their full 100.
  EXPECT_TRUE(near(at(frame, {200, 100}), {50, 50, 100, 255}));
}

TEST_F(RenderDraw, FadeDrawsTheSceneItShowsUnderItsColour) {
  scene->addChild(Paint::create({{0, 0}, {960, 640}}, kRed));
  auto next = Scene::create();
  next->addChild(Paint::create({{0, 0}, {960, 640}}, kBlue));
  auto fade = TransitionFade::create(0.4, next, kWhite);
  Director::instance().replaceScene(fade);
  auto renderer = FrameRenderer::createSoftware(480, 320);

  // The colour expected under a white overlay: each channel moves towards 255 by the opacity, and
  // 0.5 rounds it to the nearest value. Red at opacity 0.5 becomes (255, 128, 128).
  const auto overlaid = [](Color under, double opacity) {
    const auto mix = [opacity](int c) { return std::uint8_t(c + (255 - c) * opacity + 0.5); };
    return Color{mix(under.r), mix(under.g), mix(under.b), 255};
  };
  // Without these two flags the loop could pass having looked at only one of the scenes under the
  // overlay.
  bool sawOld = false, sawNew = false;
  // Fourteen steps of 1/30 s take about 0.47 s, longer than the 0.4 s fade, so the last frames
  // also check the new scene with no overlay left.
  for (int frame = 0; frame < 14; ++frame) {
    Director::instance().mainLoop();
    const Image shot = shoot(*renderer);
    if (Director::instance().runningScene() != fade.get()) {
      EXPECT_TRUE(near(at(shot, {480, 320}), kBlue)) << "after the fade";
      continue;
    }
    // The fade itself tells which scene it draws at this step, so the test does not depend on the
    // exact frame at which they swap.
    const bool old = fade->sceneToDraw() == scene.get();
    (old ? sawOld : sawNew) = true;
    SCOPED_TRACE(testing::Message() << "frame " << frame << ", overlay " << fade->overlayOpacity());
    EXPECT_TRUE(near(at(shot, {480, 320}), overlaid(old ? kRed : kBlue, fade->overlayOpacity())));
  }
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

TEST_F(RenderDraw, LabelDrawsItsTextInItsColourInsideItsBoundingBox) {
  auto label = Label::create("Hello", 40);
  label->setColor({255, 255, 0, 255});
  label->setPosition({300, 200});
  scene->addChild(label);

  // The design-space box around the lit pixels.
  struct Extent {
    // The limits start inside out, so the first lit pixel sets all four.
    double minX = 1e9, minY = 1e9, maxX = -1, maxY = -1;
  };
  const auto litExtent = [&](const Image& frame) {
    // Design points per pixel: 2 in a 480 x 320 frame. The 1440 x 640 target also gives 1, as its
    // capture leaves out the bars and is 960 x 640.
    const double px = 960.0 / frame.width, py = 640.0 / frame.height;
    Extent lit;
    bool yellow = false;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const std::uint8_t* p = frame.pixel(x, y);
        // The label is yellow on black, so the red channel alone tells how strongly a pixel is
        // lit; faint edge pixels are left out of the box.
        if (p[0] < 40) continue;
        yellow |= p[0] > 250 && p[1] > 250 && p[2] < 5;
        // A pixel counts with its whole area, and rows are turned over to y up: in a frame 320
        // high, the last row, y = 319, covers design y from 0 to 2.
        lit = {std::min(lit.minX, x * px), std::min(lit.minY, (frame.height - y - 1) * py),
               std::max(lit.maxX, (x + 1) * px), std::max(lit.maxY, (frame.height - y) * py)};
      }
    }
    EXPECT_TRUE(yellow);
    return lit;
  };
  for (auto [w, h] : {std::pair{960, 640}, std::pair{480, 320}, std::pair{1440, 640}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    auto renderer = FrameRenderer::createSoftware(w, h);
    // Set again for each target, since the pass before left two lines in the label.
    label->setText("Hello");
    const Rect box = label->boundingBox();
    const Extent one = litExtent(shoot(*renderer));
    EXPECT_GE(one.minX, box.minX() - 1);
    EXPECT_LE(one.maxX, box.maxX() + 1);
    EXPECT_GE(one.minY, box.minY() - 1);
    EXPECT_LE(one.maxY, box.maxY() + 1);
    // The bounds above would also hold for a frame with no text, whose box is still inside out.
    // These lower limits make sure that the text is there and fills most of its box.
    EXPECT_GT(one.maxX - one.minX, box.size.width * 0.75);
    EXPECT_GT(one.maxY - one.minY, box.size.height * 0.5);

    label->setText("Hello\nHello");
    const Rect tall = label->boundingBox();
    const Extent two = litExtent(shoot(*renderer));
    EXPECT_GE(two.minY, tall.minY() - 1);
    EXPECT_LE(two.maxY, tall.maxY() + 1);
    EXPECT_GT(two.maxY - two.minY, (one.maxY - one.minY) + 30) << "the second line adds a line's height";
  }
}

TEST_F(RenderDraw, ProgressBarShowsThePartOfItsPictureThatItsFillSays) {
  struct Case {
    const char* name;
    // The midpoint is where the fill grows from, in fractions of the picture with y up, and the
    // rate picks the axis along which it grows. Midpoint (0, 0.5) with rate (1, 0) fills from the
    // left, so at 50 the right half is missing.
    Vec2 midpoint, rate;
    double percentage;
    Color topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {"half, left to right", {0, 0.5}, {1, 0}, 50, kRed, kBlack, kBlue, kBlack},
      {"half, right to left", {1, 0.5}, {1, 0}, 50, kBlack, kGreen, kBlack, kWhite},
      {"half, bottom up", {0.5, 0}, {0, 1}, 50, kBlack, kBlack, kBlue, kWhite},
      {"half, top down", {0.5, 1}, {0, 1}, 50, kRed, kGreen, kBlack, kBlack},
      {"full", {0, 0.5}, {1, 0}, 100, kRed, kGreen, kBlue, kWhite},
      {"empty", {0, 0.5}, {1, 0}, 0, kBlack, kBlack, kBlack, kBlack},
  };
  writePicture("quadrants.png", 40, 40, quadrant);
  auto bar = ProgressTimer::create(Sprite::create("quadrants.png"));
  bar->setPosition({480, 320});
  scene->addChild(bar);
  auto renderer = FrameRenderer::createSoftware(960, 640);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percentage);
    const Image frame = shoot(*renderer);
    // The picture spans (460, 300) to (500, 340), and a half fill ends at its centre. The probes
    // stand 10 points to either side of that, one in each quadrant.
    EXPECT_TRUE(near(at(frame, {470, 330}), c.topLeft));
    EXPECT_TRUE(near(at(frame, {490, 330}), c.topRight));
    EXPECT_TRUE(near(at(frame, {470, 310}), c.bottomLeft));
    EXPECT_TRUE(near(at(frame, {490, 310}), c.bottomRight));
  }
}

TEST_F(RenderDraw, ParticlesAreSquaresOfTheirPictureInTheirColourAndBlend) {
  struct Case {
    const char* name;
    int blendDestination;
    double alpha;
    Color expected;  // over blue
  };
  const Case cases[] = {
      {"normal", 771, 1, kRed},
      {"normal, half alpha", 771, 0.5, {128, 0, 127, 255}},
      {"additive", 1, 1, {255, 0, 255, 255}},
  };
  writePng("dot.png", 8, 8, kWhite);
  scene->addChild(Paint::create({{0, 0}, {960, 640}}, kBlue));
  auto renderer = FrameRenderer::createSoftware(960, 640);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string keys;
    // Adds one number to the body of the property list that describes the particles.
    const auto key = [&](const std::string& name, double value) {
      keys += "<key>" + name + "</key><real>" + std::to_string(value) + "</real>\n";
    };
    // At most one particle, living far longer than the test, so that a single square of known size
    // and colour is on screen when the frame is taken.
    key("maxParticles", 1), key("duration", -1), key("emissionRate", 30), key("particleLifespan", 100);
    key("startParticleSize", 60), key("finishParticleSize", -1), key("blendFuncSource", 770);
    key("blendFuncDestination", c.blendDestination);
    for (const char* when : {"start", "finish"}) {
      key(std::string(when) + "ColorRed", 1), key(std::string(when) + "ColorGreen", 0);
      key(std::string(when) + "ColorBlue", 0), key(std::string(when) + "ColorAlpha", c.alpha);
    }
    // The file is written anew under the same name for each case, so the test relies on create()
    // reading it again.
    writeText("sparks.plist", "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n" + keys +
                                  "<key>textureFileName</key><string>dot.png</string>\n</dict></plist>\n");
    auto sparks = ParticleSystem::create("sparks.plist");
    ASSERT_TRUE(sparks->isLoaded());
    sparks->setPosition({480, 320});
    scene->addChild(sparks);
    for (int i = 0; i < 3; ++i) Director::instance().mainLoop();
    ASSERT_EQ(sparks->particles().size(), 1u);
    const Image frame = shoot(*renderer);
    EXPECT_TRUE(near(at(frame, {480, 320}), c.expected));
    // The square spans (450, 290) to (510, 350). This point is about 35 points from the centre, so
    // a disc of radius 30 would miss it: the particle must be a full square.
    EXPECT_TRUE(near(at(frame, {505, 345}), c.expected)) << "inside the 60-point square";
    EXPECT_TRUE(near(at(frame, {515, 320}), kBlue)) << "outside it";
    // The blue backdrop stays for the next case, but this particle would lie under the next one
    // and spoil its blend.
    sparks->removeFromParent();
  }
}

TEST_F(RenderDraw, WebPagesAreSheetsOfTheirWrappedTextOverTheSceneOnlyOnTheDesktop) {
  std::string words;
  // The text is 640 characters long, far more than a line of the 400-point sheet holds, so it has
  // to wrap.
  for (int i = 0; i < 40; ++i) words += "privacy matters ";
  writeText("page.html", "<html><body><p>" + words + "</p></body></html>");
  scene->addChild(Paint::create({{0, 0}, {960, 640}}, kBlue));
  auto view = WebView::create();
  view->setContentSize({400, 200});
  view->setPosition({480, 320});  // the sheet spans (280, 220) to (680, 420)
  scene->addChild(view);
  auto renderer = FrameRenderer::createSoftware(960, 640);

  view->loadURL("page.html");
  EXPECT_TRUE(near(at(shoot(*renderer), {480, 320}), kBlue)) << "headless: no page";

  web::setDesktop(true);
  // Loaded a second time because the load before the switch to the desktop gave no page.
  view->loadURL("page.html");
  ASSERT_FALSE(view->pageText().empty());
  const Image frame = shoot(*renderer);
  web::setDesktop(false);
  EXPECT_TRUE(near(at(frame, {275, 320}), kBlue));
  EXPECT_TRUE(near(at(frame, {685, 320}), kBlue));
  EXPECT_TRUE(near(at(frame, {675, 225}), kWhite)) << "inside the margin";
  // Ink only inside the sheet's margin, on several lines down to its bottom edge.
  double inkTop = 0, inkBottom = 640;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // The centre of the pixel in design space. The frame is 960 x 640, one pixel to a point, so
      // row 0 is at y = 639.5 and at() returns exactly pixel (x, y).
      const Color c = at(frame, {x + 0.5, 639.5 - y});
      if (c.b > 200 || c.r > 200) continue;  // background or sheet
      const Vec2 p{x + 0.5, 639.5 - y};
      // The sheet spans (280, 220) to (680, 420), so ink must keep 11 points from each edge. The
      // check is fatal to stop at the first stray pixel.
      ASSERT_TRUE(p.x > 291 && p.x < 669 && p.y > 231 && p.y < 409) << "ink at " << p.x << "," << p.y;
      inkTop = std::max(inkTop, p.y);
      inkBottom = std::min(inkBottom, p.y);
    }
  }
  // Ink must come near both the top and the bottom of the sheet. With no ink at all the two values
  // keep their starting 0 and 640, and both checks fail.
  EXPECT_GT(inkTop, 395);
  EXPECT_LT(inkBottom, 250) << "wrapped lines fill the sheet and are cut at its margin";
}

TEST_F(RenderDraw, TextureDroppedFromTheCacheKeepsDrawingUntilItsSpriteGoes) {
  writePng("red.png", 40, 40, kRed);
  auto sprite = addSprite("red.png", {100, 100});
  auto renderer = FrameRenderer::createSoftware(480, 320);
  EXPECT_TRUE(near(at(shoot(*renderer), {100, 100}), kRed));

  // The cache lets go of the texture, but the sprite still holds it, so the renderer must keep its
  // copy.
  TextureCache::instance().removeAllTextures();
  EXPECT_TRUE(near(at(shoot(*renderer), {100, 100}), kRed));
  EXPECT_EQ(renderer->lastFrameStats().textures, 1u);

  // With the last holder gone the copy goes too, and a new texture (perhaps at the
  // same address) brings its own picture, not the old one.
  sprite->removeFromParent();
  // Removing the sprite from the scene drops only the scene's hold on it; this pointer is the
  // test's own, and it too keeps the sprite and its texture alive.
  sprite = nullptr;
  writePng("red.png", 40, 40, kGreen);
  renderer->drawFrame();
  EXPECT_EQ(renderer->lastFrameStats().textures, 0u);
  addSprite("red.png", {100, 100});
  EXPECT_TRUE(near(at(shoot(*renderer), {100, 100}), kGreen));
}

TEST_F(RenderDraw, AnUploadedPictureDropsItsPixelsAndAnotherRendererStillDrawsIt) {
  writePng("red.png", 40, 20, kRed);
  auto sprite = addSprite("red.png", {100, 100});
  Texture* texture = sprite->texture();
  // The pixels must be there before the first draw, or finding them gone afterwards would prove
  // nothing.
  ASSERT_FALSE(texture->image().rgba.empty());
  auto first = FrameRenderer::createSoftware(480, 320);
  EXPECT_TRUE(near(at(shoot(*first), {100, 100}), kRed));
  EXPECT_FALSE(texture->hasPixels()) << "the renderer's copy is the only one";
  // Size and layout must not depend on the pixels, which are gone by now.
  EXPECT_EQ(texture->width(), 40);
  EXPECT_EQ(texture->height(), 20);
  EXPECT_EQ(sprite->contentSize(), (Size{40, 20}));
  EXPECT_TRUE(near(at(shoot(*first), {100, 100}), kRed));

  auto second = FrameRenderer::createSoftware(960, 640);
  EXPECT_TRUE(near(at(shoot(*second), {100, 100}), kRed)) << "decoded again for a renderer of its own";
}

// Pictures copied to the renderer ahead of the frames that draw them.
class CopyAhead : public RenderFixture {
 protected:
  // Sprites of count red pictures in scene, and their textures once the
  // decoding threads have their pixels.
  std::vector<Texture*> decodedSprites(Scene& into, int count) {
    // These plain pointers do not own the textures; the sprites added to the scene do, so the
    // scene must outlive their use.
    std::vector<Texture*> textures;
    for (int i = 0; i < count; ++i) {
      const std::string name = "picture" + std::to_string(i) + ".png";
      writePng(name, 16, 16, kRed);
      auto sprite = Sprite::create(name);
      sprite->setPosition({100.0 + 40 * i, 100});
      into.addChild(sprite);
      textures.push_back(sprite->texture());
    }
    // One deadline for all the pictures together, so a stuck decoder costs the test ten seconds at
    // most, not ten for each picture.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (Texture* texture : textures) {
      while (!texture->pixelsReady() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // Not an ASSERT, which cannot be used in a function that returns a value.
      EXPECT_TRUE(texture->pixelsReady());
    }
    return textures;
  }
};

TEST_F(CopyAhead, PicturesAreCopiedAheadOneAtATimeWhenTimeIsShort) {
  auto renderer = FrameRenderer::createSoftware(480, 320);
  const auto textures = decodedSprites(*scene, 3);
  renderer->prepareAhead(0);
  EXPECT_EQ(renderer->lastFrameStats().textures, 0u) << "no time, no copy";
  for (std::size_t held = 1; held <= textures.size(); ++held) {
    // A budget this small is spent by the first copy, yet any time above zero must allow one.
    // Three calls therefore bring the count to 1, 2 and 3.
    renderer->prepareAhead(1e-9);
    EXPECT_EQ(renderer->lastFrameStats().textures, held);
  }
  for (Texture* texture : textures) EXPECT_FALSE(texture->hasPixels()) << "the copy is the one drawn";
}

// What the window's loop does: each frame steps, copies ahead in the time
// left, and draws. By the time the fade shows the new scene its pictures are
// copied, so no frame of the change copies one while it draws.
TEST_F(CopyAhead, ASceneFadedToHasItsPicturesCopiedBeforeItsFirstFrame) {
  writePng("old.png", 16, 16, kBlue);
  addSprite("old.png", {100, 100});
  auto renderer = FrameRenderer::createSoftware(480, 320);
  // Copies old.png to the renderer now, so that it is not counted as an upload during the fade.
  renderer->drawFrame();
  auto next = Scene::create();
  const auto textures = decodedSprites(*next, 5);
  // A downloaded picture, which the cache holds by its file.
  writePng("download.png", 16, 16, kRed);
  auto banner = Sprite::create("old.png");
  banner->setTexture(TextureCache::instance().decodeFile((root / "download.png").string(), nullptr));
  next->addChild(banner);
  director().replaceScene(TransitionFade::create(0.5, next));
  // Fifteen steps of 1/30 s are the 0.5 s of the fade, so the new scene is the running one when
  // the loop ends.
  for (int i = 0; i < 15; ++i) {
    runFrames(1);
    renderer->prepareAhead(1.0 / 30);
    // A running total, so an equal value after drawFrame() means that drawing copied no picture.
    // The time spent in prepareAhead() is already in it.
    const double uploaded = renderCosts().uploadSeconds;
    renderer->drawFrame();
    EXPECT_EQ(renderCosts().uploadSeconds, uploaded) << "frame " << i;
  }
  // Seven in all: the five pictures, the download and old.png, whose scene the fixture still holds
  // after the change.
  EXPECT_EQ(renderer->lastFrameStats().textures, 2 + textures.size());
  ASSERT_EQ(director().runningScene(), next.get());
  EXPECT_TRUE(near(at(shoot(*renderer), {100, 100}), kRed));
}

TEST_F(RenderDraw, QuadsOfOneTextureGoOutInOneBatch) {
  writePng("red.png", 8, 8, kRed);
  writePng("green.png", 8, 8, kGreen);
  for (int i = 0; i < 50; ++i) addSprite("red.png", {10.0 + i * 12, 100});
  auto renderer = FrameRenderer::createSoftware(480, 320);
  renderer->drawFrame();
  EXPECT_EQ(renderer->lastFrameStats().quads, 50u);
  EXPECT_EQ(renderer->lastFrameStats().batches, 1u);

  addSprite("green.png", {10, 200});
  addSprite("red.png", {30, 200});
  renderer->drawFrame();
  // Sprites are drawn in tree order, so the green one splits the reds: fifty reds, one green, one
  // red. Joining the last red to the first batch would change what is drawn over what.
  EXPECT_EQ(renderer->lastFrameStats().batches, 3u);
}

TEST_F(RenderDraw, OverlayDrawsOverTheSceneInEveryFrameUntilItIsTakenAway) {
  scene->addChild(Paint::create({{0, 0}, {960, 640}}, kBlue));
  auto renderer = FrameRenderer::createSoftware(480, 320);
  renderer->setOverlay([](Renderer& r) {
    // Blend modes left over by the scene's nodes must not reach the overlay.
    r.fillRect(Affine::identity(), {{0, 0}, {480, 100}}, kRed, 1);
  });
  // Added last, so the scene ends in additive mode. Were that to reach the overlay, its red over
  // the blue would come out as (255, 0, 255). The patch itself lies away from the points checked.
  scene->addChild(Paint::create({{600, 0}, {100, 100}}, kGreen, BlendMode::Additive));
  // The second frame shows that the overlay stays set and is not used up by the first.
  for (int frame = 0; frame < 2; ++frame) {
    const Image shot = shoot(*renderer);
    EXPECT_TRUE(near(at(shot, {100, 50}), kRed));
    EXPECT_TRUE(near(at(shot, {100, 300}), kBlue));
  }
  renderer->setOverlay(nullptr);
  EXPECT_TRUE(near(at(shoot(*renderer), {100, 50}), kBlue));
}

}  // namespace
}  // namespace render_test
