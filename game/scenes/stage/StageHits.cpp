#include "game/scenes/stage/StageHits.hpp"

namespace game {

bool boxContains(const engine::Node *node, engine::Vec2 point) { return node && node->boundingBox().contains(point); }

bool boxesMeet(const engine::Node *a, const engine::Node *b) {
  return a && b && a->boundingBox().intersects(b->boundingBox());
}

bool buttonHit(const engine::Node *node, engine::Vec2 point) {
  for (const engine::Node *n = node; n; n = n->parent()) {
    if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
  }
  return boxContains(node, point);
}

}  // namespace game
