/*
 * Checks which part of a picture a ProgressTimer shows for its midpoint, change rate and
 * percentage, that its bounding box ignores the percentage, and that actions can drive it. The
 * fill cases come from a table and need no picture file, since visibleFraction() answers in
 * fractions of the picture. The other tests use the asset fixture for a real picture or for
 * running frames.
 */
#include <gtest/gtest.h>

#include "asset_fixture.hpp"
#include "engine/action/actions.hpp"
#include "engine/nodes/progress_timer.hpp"

using namespace engine;

namespace {

// The expected rectangle is in fractions from 0 to 1, with the origin at the bottom left.
struct FillCase {
  const char* what;
  Vec2 midpoint;
  Vec2 rate;
  double percentage;
  Rect expected;
};

// The rows agree with one rule per axis: size = 1 - rate + rate * percentage / 100, and origin =
// midpoint * (1 - size). From right to left at 25 this gives size 0.25 and origin 1 * 0.75. An
// axis with rate 0 stays whole. The percentage is held between 0 and 100.
const FillCase kFillCases[] = {
    {"left to right, empty", {0, 0.5}, {1, 0}, 0, {{0, 0}, {0, 1}}},
    {"left to right, a quarter", {0, 0.5}, {1, 0}, 25, {{0, 0}, {0.25, 1}}},
    {"left to right, full", {0, 0.5}, {1, 0}, 100, {{0, 0}, {1, 1}}},
    {"right to left", {1, 0.5}, {1, 0}, 25, {{0.75, 0}, {0.25, 1}}},
    {"bottom to top", {0.5, 0}, {0, 1}, 40, {{0, 0}, {1, 0.4}}},
    {"top to bottom", {0.5, 1}, {0, 1}, 40, {{0, 0.6}, {1, 0.4}}},
    {"from the centre out", {0.5, 0.5}, {1, 1}, 50, {{0.25, 0.25}, {0.5, 0.5}}},
    {"half rate keeps half of the picture at zero", {0, 0}, {0.5, 0}, 0, {{0, 0}, {0.5, 1}}},
    {"over a hundred is full", {0, 0.5}, {1, 0}, 150, {{0, 0}, {1, 1}}},
    {"below zero is empty", {0, 0.5}, {1, 0}, -5, {{0, 0}, {0, 1}}},
};

class Fill : public ::testing::TestWithParam<FillCase> {};

void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.minX(), expected.minX(), 1e-12);
  EXPECT_NEAR(actual.minY(), expected.minY(), 1e-12);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-12);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-12);
}

using ProgressTimers = AssetTest;

}  // namespace

TEST_P(Fill, ShowsThePartOfThePictureThatTheSettingsSay) {
  const FillCase& c = GetParam();
  auto timer = ProgressTimer::create(Sprite::create());
  timer->setMidpoint(c.midpoint);
  timer->setBarChangeRate(c.rate);
  timer->setPercentage(c.percentage);
  SCOPED_TRACE(c.what);
  expectNear(timer->visibleFraction(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fill, ::testing::ValuesIn(kFillCases));

TEST_F(ProgressTimers, TheBoundingBoxIsTheWholePictureAtAnyPercentage) {
  writePng("bar.png", 300, 20);
  auto timer = ProgressTimer::create(Sprite::create("bar.png"));
  timer->setPosition(480, 100);
  timer->setMidpoint({0, 0.5});
  timer->setBarChangeRate({1, 0});
  for (const double percentage : {0.0, 30.0, 100.0}) {
    timer->setPercentage(percentage);
    // Centred on (480, 100), a 300 x 20 picture starts at (480 - 150, 100 - 10).
    EXPECT_EQ(timer->boundingBox(), (Rect{{330, 90}, {300, 20}}));
  }
}

TEST_F(ProgressTimers, ProgressToDrivesItFromWhereItIs) {
  auto timer = ProgressTimer::create(Sprite::create());
  timer->setPercentage(20);
  scene->addChild(timer);
  timer->runAction(progressTo(1, 100));
  runFrames(15);
  // From 20 to 100 in one second, so 15 of 30 frames cover half of the way: 20 + 40 = 60.
  EXPECT_NEAR(timer->percentage(), 60, 1e-9);
  runFrames(15);
  // The end is compared exactly: the last step must land on the target without a rounding rest.
  EXPECT_EQ(timer->percentage(), 100);
  timer->runAction(easeCubicInOut(progressTo(0.5, 0)));
  runFrames(15);
  EXPECT_EQ(timer->percentage(), 0);
}
