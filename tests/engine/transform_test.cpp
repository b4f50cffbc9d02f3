/*
 * Checks where nodes land: the box a node covers in its parent's space, and the conversion of
 * points between a node's own space and the world. A table of box cases drives one parameterised
 * test, while the other tests build short parent chains and convert points up and down them.
 * Results pass through the expectNear overloads, which allow 1e-9 because turns bring in rounding.
 * In the expected numbers y points up and a positive rotation is clockwise, in degrees.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"
#include "director_fixture.hpp"

using namespace engine;

namespace {

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

void expectNear(const Rect& actual, const Rect& expected) {
  expectNear(actual.origin, expected.origin);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

// One row of the box table. The anchor is a fraction of the content size, and it is the point that
// scaling and turning leave in place. With anchor (0.5, 0.5), position (10, 20) and scale 2, the
// anchor is 50 x 25 into the content, which doubles to 100 x 50, so the box starts at (-90, -30)
// and measures 200 x 100.
struct BoxCase {
  const char* what;
  Vec2 anchor;
  Vec2 position;
  Vec2 scale;
  double rotation;
  // When set, the position names the unscaled bottom-left corner, yet scaling still works about
  // the anchor. Corner (10, 20) puts a centre anchor at (60, 45); doubling reaches 100 x 50 back
  // from there, to (-40, -5).
  bool ignoreAnchor;
  // The upright box around the transformed content, so a turn can enlarge it. At 45 degrees the
  // half sides 50 and 25 together reach 75 / sqrt(2) along either axis.
  Rect expected;
};

// Every case: content 100 x 50.
const BoxCase kBoxCases[] = {
    {"bottom-left anchor", {0, 0}, {10, 20}, {1, 1}, 0, false, {{10, 20}, {100, 50}}},
    {"centre anchor", {0.5, 0.5}, {10, 20}, {1, 1}, 0, false, {{-40, -5}, {100, 50}}},
    {"top-right anchor", {1, 1}, {10, 20}, {1, 1}, 0, false, {{-90, -30}, {100, 50}}},
    {"uniform scale about the anchor", {0.5, 0.5}, {10, 20}, {2, 2}, 0, false, {{-90, -30}, {200, 100}}},
    {"uneven scale about a corner", {1, 1}, {10, 20}, {2, 0.5}, 0, false, {{-190, -5}, {200, 25}}},
    {"mirrored", {0.5, 0.5}, {0, 0}, {-1, 1}, 0, false, {{-50, -25}, {100, 50}}},
    {"quarter turn about the centre", {0.5, 0.5}, {0, 0}, {1, 1}, 90, false, {{-25, -50}, {50, 100}}},
    // Clockwise: the right edge swings down.
    {"quarter turn about the corner", {0, 0}, {0, 0}, {1, 1}, 90, false, {{0, -100}, {50, 100}}},
    {"half turn about the corner", {0, 0}, {0, 0}, {1, 1}, 180, false, {{-100, -50}, {100, 50}}},
    {"eighth turn", {0.5, 0.5}, {0, 0}, {1, 1}, 45, false,
     {{-75 / std::sqrt(2.0), -75 / std::sqrt(2.0)}, {150 / std::sqrt(2.0), 150 / std::sqrt(2.0)}}},
    {"position names the corner", {0.5, 0.5}, {10, 20}, {1, 1}, 0, true, {{10, 20}, {100, 50}}},
    {"corner position, scaled about the anchor", {0.5, 0.5}, {10, 20}, {2, 2}, 0, true,
     {{-40, -5}, {200, 100}}},
};

}  // namespace

class BoundingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoundingBox, InParentSpace) {
  const BoxCase& c = GetParam();
  auto node = Node::create();
  node->setContentSize({100, 50});
  node->setAnchorPoint(c.anchor);
  node->setPosition(c.position);
  node->setScale(c.scale.x, c.scale.y);
  node->setRotation(c.rotation);
  node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
  // Names the failing row, since the comparison itself prints only numbers.
  SCOPED_TRACE(c.what);
  expectNear(node->boundingBox(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundingBox, ::testing::ValuesIn(kBoxCases));

TEST(Spaces, NestedParentsComposeInOrder) {
  // grandparent: moved and doubled; parent: turned a quarter clockwise about its corner.
  auto grandparent = Node::create();
  grandparent->setPosition(100, 100);
  grandparent->setScale(2);
  auto parent = Node::create();
  parent->setPosition(10, 0);
  parent->setRotation(90);
  auto child = Node::create();
  child->setPosition(5, 0);
  grandparent->addChild(parent);
  parent->addChild(child);

  // (5,0) in parent turns to (0,-5), shifts to (10,-5), doubles to (20,-10), moves to (120,90).
  expectNear(child->convertToWorldSpace({0, 0}), {120, 90});
  // The child's origin is (5, 0) in its parent, so starting one level up must reach the same world
  // point.
  expectNear(parent->convertToWorldSpace({5, 0}), {120, 90});
  expectNear(child->convertToNodeSpace({120, 90}), {0, 0});
  // One point up in the child's space is two points right in the world (turned, then doubled).
  expectNear(child->convertToWorldSpace({0, 1}), {122, 90});
}

// Requires only that the two conversions undo each other; absolute places are pinned by the nested
// case above. No scale here is zero, so an inverse exists throughout the chain.
TEST(Spaces, RoundTripThroughEveryKindOfTransform) {
  auto outer = Node::create();
  outer->setContentSize({300, 200});
  outer->setAnchorPoint({0.25, 0.75});
  outer->setPosition(400, 300);
  outer->setScale(1.5, 0.5);
  outer->setRotation(-30);
  auto inner = Node::create();
  inner->setContentSize({40, 60});
  inner->setAnchorPoint({0.5, 0.5});
  inner->setIgnoreAnchorPointForPosition(true);
  inner->setPosition(-20, 35);
  inner->setScale(-0.75, 2);
  inner->setRotation(200);
  outer->addChild(inner);

  for (const Vec2 world : {Vec2{0, 0}, Vec2{960, 640}, Vec2{-12.5, 300.25}}) {
    expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(world)), world);
  }
}

TEST_F(DirectorTest, SceneAndLayerCoordinatesAreDesignCoordinates) {
  auto layer = Layer::create();
  scene->addChild(layer);
  auto node = Node::create();
  node->setPosition(480, 320);
  layer->addChild(node);
  expectNear(node->convertToWorldSpace({0, 0}), {480, 320});
  expectNear(layer->boundingBox(), {{0, 0}, {960, 640}});
}

// A zero scale flattens the node to a point, so there is no true answer to convert back to. The
// test fixes no particular value, only that neither coordinate is infinite or NaN.
TEST(Spaces, ScaleToZeroHasNoInverseButDoesNotCrash) {
  auto node = Node::create();
  node->setPosition(10, 10);
  node->setScale(0);
  const Vec2 local = node->convertToNodeSpace({50, 50});
  EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
}
