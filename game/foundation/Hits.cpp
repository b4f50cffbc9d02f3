/*
 * Tests whether points and touches fall on nodes. The box tests compare in the parent's space; the
 * touch tests first convert the touch into that space, then add visibility and, for buttons,
 * scale.
 */
#include "game/foundation/Hits.hpp"

#include <algorithm>

namespace game {

using engine::Node;

bool boxContains(const Node* node, engine::Vec2 point) { return node && node->boundingBox().contains(point); }

engine::Rect touchArea(const Node& node) {
  engine::Rect box = node.boundingBox();
  // Read before the size changes, so the box grows evenly. A 40 by 100 box at (100, 100) has
  // centre (120, 150) and becomes 64 by 100 at (88, 100).
  const engine::Vec2 centre = box.centre();
  box.size.width = std::max(box.size.width, kMinTouchSide);
  box.size.height = std::max(box.size.height, kMinTouchSide);
  box.origin = {centre.x - box.size.width / 2, centre.y - box.size.height / 2};
  return box;
}

bool gripContains(const Node* node, engine::Vec2 point) { return node && touchArea(*node).contains(point); }

bool boxesMeet(const Node* a, const Node* b) { return a && b && a->boundingBox().intersects(b->boundingBox()); }

bool isInside(const Node* node, const engine::Touch& touch) {
  if (!node) return false;
  // A node without a parent is compared with the touch location as it stands.
  return boxContains(node, node->parent() ? node->parent()->convertToNodeSpace(touch.location) : touch.location);
}

bool isShownAndTouched(const Node* node, const engine::Touch& touch) {
  return node && node->isVisibleInTree() && isInside(node, touch);
}

bool buttonTouched(const Node* node, const engine::Touch& touch) {
  if (!isShownAndTouched(node, touch)) return false;
  for (const Node* n = node; n; n = n->parent()) {
    if (n->scaleX() == 0 || n->scaleY() == 0) return false;
  }
  return true;
}

}  // namespace game
