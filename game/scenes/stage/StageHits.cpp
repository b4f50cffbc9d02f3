/*
 * Tests points, touches and boxes against nodes' bounding boxes. Tool and zone tests ignore
 * visibility, while the button tests first walk up the ancestors.
 */
#include "game/scenes/stage/StageHits.hpp"

#include <algorithm>

namespace game {

bool boxContains(const engine::Node *node, engine::Vec2 point) { return node && node->boundingBox().contains(point); }

engine::Rect touchArea(const engine::Node &node) {
  engine::Rect box = node.boundingBox();
  // The centre is taken before the box grows. A 20 by 100 box at (10, 0) has its centre at (20,
  // 50), so it becomes 64 by 100 at (-12, 0).
  const engine::Vec2 centre = box.centre();
  box.size.width = std::max(box.size.width, kMinTouchSide);
  box.size.height = std::max(box.size.height, kMinTouchSide);
  box.origin = {centre.x - box.size.width / 2, centre.y - box.size.height / 2};
  return box;
}

bool gripContains(const engine::Node *node, engine::Vec2 point) { return node && touchArea(*node).contains(point); }

bool boxesMeet(const engine::Node *a, const engine::Node *b) {
  return a && b && a->boundingBox().intersects(b->boundingBox());
}

namespace {

bool shown(const engine::Node *node) {
  for (const engine::Node *n = node; n; n = n->parent()) {
    if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
  }
  // A null node skips the loop and converts to false here.
  return node;
}

}  // namespace

bool buttonHit(const engine::Node *node, engine::Vec2 point) { return shown(node) && boxContains(node, point); }

bool buttonTouched(const engine::Node *node, const engine::Touch &touch) {
  if (!shown(node)) return false;
  const engine::Node *parent = node->parent();
  return boxContains(node, parent ? parent->convertToNodeSpace(touch.location) : touch.location);
}

}  // namespace game
