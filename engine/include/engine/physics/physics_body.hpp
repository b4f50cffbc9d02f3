#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/base/ref.hpp"
#include "engine/scene/node.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

struct PhysicsMaterial {
  double density = 0.1;
  double restitution = 0.5;
  double friction = 0.5;
};

// A set of rectangles that follows the node it is attached to (its position and
// rotation in design space; scale is ignored). Physics never moves a body or its
// node. Static bodies meet only moving ones. Units are design points.
class PhysicsBody : public Ref {
 public:
  // Four walls, border thick and centred on the edges of a size rectangle that
  // is centred on the node's position plus offset. Static.
  static Ptr<PhysicsBody> createEdgeBox(Size size, const PhysicsMaterial& material = {}, double border = 1,
                                        Vec2 offset = {});
  // One solid rectangle centred on the node's position plus offset. Moving.
  static Ptr<PhysicsBody> createBox(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {});

  bool isMoving() const { return moving_; }
  void setMoving(bool moving) { moving_ = moving; }
  // The node it follows; null before it is added to a world and once the node is gone.
  Node* node() const { return node_.get(); }
  // Box around its rectangles in design space; empty until added to a world.
  Rect bounds() const;

 private:
  friend class PhysicsWorld;
  struct Part {
    Vec2 centre;
    Size size;
  };
  PhysicsBody(std::vector<Part> parts, const PhysicsMaterial& material, bool moving)
      : parts_(std::move(parts)), material_(material), moving_(moving) {}
  template <class T, class... Args>
  friend Ptr<T> make(Args&&... args);

  std::vector<Part> parts_;
  PhysicsMaterial material_;
  bool moving_;
  Weak<Node> node_;
  b2Body* body_ = nullptr;
};

}  // namespace engine
