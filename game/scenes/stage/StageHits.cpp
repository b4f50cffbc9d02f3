#include "game/scenes/stage/StageHits.hpp"

namespace game {

bool boxContains(const engine::Node *node, engine::Vec2 point) { return node && node->boundingBox().contains(point); }

bool boxesMeet(const engine::Node *a, const engine::Node *b) {
  return a && b && a->boundingBox().intersects(b->boundingBox());
}

namespace {

bool shown(const engine::Node *node) {
  for (const engine::Node *n = node; n; n = n->parent()) {
    if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
  }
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
