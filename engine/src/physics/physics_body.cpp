/*
 * Describes bodies as boxes in points and measures them once they are in a world.
 * PhysicsWorld::addBody creates the Box2D body from these parts; before that, and after removal,
 * bounds is empty.
 */
#include "engine/physics/physics_body.hpp"

#include <algorithm>

#include "physics/units.hpp"

namespace engine {

Ptr<PhysicsBody> PhysicsBody::createEdgeBox(Size size, const PhysicsMaterial& material, double border,
                                            Vec2 offset) {
  const double w = size.width, h = size.height;
  // Walls straddle the outline, and the extra border length fills the corners: for 100 x 50 with
  // border 4, the first is 104 x 4 centred at y -25.
  std::vector<Part> walls = {
      {{offset.x, offset.y - h / 2}, {w + border, border}},
      {{offset.x, offset.y + h / 2}, {w + border, border}},
      {{offset.x - w / 2, offset.y}, {border, h + border}},
      {{offset.x + w / 2, offset.y}, {border, h + border}},
  };
  return make<PhysicsBody>(std::move(walls), material, false);
}

Ptr<PhysicsBody> PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
  return make<PhysicsBody>(std::vector<Part>{{offset, size}}, material, true);
}

Rect PhysicsBody::bounds() const {
  if (!body_) return {};
  b2AABB box;
  bool first = true;
  for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    const b2AABB part = f->GetAABB(0);
    // The first box replaces the unset one instead of merging with it.
    box = first ? part : b2AABB{b2Min(box.lowerBound, part.lowerBound), b2Max(box.upperBound, part.upperBound)};
    first = false;
  }
  if (first) return {};
  const Vec2 lo = physics::toPoints(box.lowerBound), hi = physics::toPoints(box.upperBound);
  return {lo, {hi.x - lo.x, hi.y - lo.y}};
}

}  // namespace engine
