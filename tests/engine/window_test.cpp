// The window's letterboxed exact-fit mapping and its frame pacing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/app/window.hpp"

using namespace engine;

TEST(Letterbox, KeepsTheDesignShapeCentredWithBars) {
  const struct {
    Size window;
    Rect picture;
  } cases[] = {
      {{960, 640}, {{0, 0}, {960, 640}}},
      {{480, 320}, {{0, 0}, {480, 320}}},
      {{1920, 1080}, {{150, 0}, {1620, 1080}}},   // wide: bars left and right
      {{800, 800}, {{0, 400.0 / 3}, {800, 1600.0 / 3}}},  // tall: bars above and below
      {{0, 0}, {}},                                // a window with no area yet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
    const Rect r = letterbox(c.window, {960, 640});
    EXPECT_DOUBLE_EQ(r.minX(), c.picture.minX());
    EXPECT_DOUBLE_EQ(r.minY(), c.picture.minY());
    EXPECT_DOUBLE_EQ(r.size.width, c.picture.size.width);
    EXPECT_DOUBLE_EQ(r.size.height, c.picture.size.height);
  }
}

TEST(WindowToDesign, MapsThroughThePictureAndTurnsYUp) {
  const struct {
    Vec2 window;
    Size windowSize;
    Vec2 design;
  } cases[] = {
      {{0, 0}, {480, 320}, {0, 640}},         // top-left corner
      {{480, 320}, {480, 320}, {960, 0}},     // bottom-right corner
      {{240, 80}, {480, 320}, {480, 480}},    // half across, a quarter down
      {{250, 125}, {1000, 500}, {160, 480}},  // a wide window: the picture starts 125 in
      {{50, 250}, {1000, 500}, {0, 320}},     // on the left bar: the picture's left edge
      {{400, 20}, {800, 800}, {480, 640}},    // on the top bar: the picture's top edge
      {{10, 10}, {0, 0}, {0, 0}},             // a window with no area yet
  };
  for (const auto& c : cases) {
    const Vec2 p = windowToDesign(c.window, c.windowSize, {960, 640});
    EXPECT_DOUBLE_EQ(p.x, c.design.x) << c.window.x << "," << c.window.y;
    EXPECT_DOUBLE_EQ(p.y, c.design.y) << c.window.x << "," << c.window.y;
  }
}

namespace {
double secondsOf(const std::function<void()>& fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

TEST(FramePacer, HoldsThirtyFramesASecond) {
  FramePacer pacer;
  // The first frame is due at once.
  EXPECT_LT(secondsOf([&] { pacer.wait(1.0 / 30); }), 0.030);
  const double took = secondsOf([&] {
    for (int i = 0; i < 15; ++i) pacer.wait(1.0 / 30);
  });
  EXPECT_GE(took, 0.49);
  EXPECT_LT(took, 1.5);
}

TEST(FramePacer, TellsTheTimeLeftBeforeTheFrameIsDue) {
  FramePacer pacer;
  EXPECT_EQ(pacer.secondsLeft(), 0);
  pacer.wait(0.2);
  EXPECT_GT(pacer.secondsLeft(), 0.1);
  EXPECT_LE(pacer.secondsLeft(), 0.2);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_EQ(pacer.secondsLeft(), 0);
}

TEST(FramePacer, StartsAfreshAfterFallingFarBehind) {
  FramePacer pacer;
  pacer.wait(1.0 / 30);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Nine frames late: the late frame is drawn at once and there is no burst
  // of frames to catch up: the next one is a full step away.
  pacer.wait(1.0 / 30);
  const double took = secondsOf([&] { pacer.wait(1.0 / 30); });
  EXPECT_GE(took, 0.030);
}
