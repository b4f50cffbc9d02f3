#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_body.hpp"
#include "engine/physics/physics_contact.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

// A Box2D world that only reports contacts: bodies follow their nodes, nothing
// is moved by physics. Owned by its PhysicsScene and stepped by it once a frame,
// after the node tree. Main thread only.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Attaches body to node; the world keeps the body until it is removed or the
  // node is gone. A body belongs to one world once.
  void addBody(Ptr<PhysicsBody> body, Node* node);
  void removeBody(PhysicsBody* body);
  std::size_t bodyCount() const { return bodies_.size(); }

  // The listener hears contacts while node is running and is dropped once the
  // node is gone.
  void addContactListener(Ptr<PhysicsContactListener> listener, Node* node);

  // Moves every body to its node, then advances the world by dt seconds.
  void step(double dt);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::vector<Ptr<PhysicsBody>> bodies_;
};

// A scene with a physics world.
class PhysicsScene : public Scene {
 public:
  static Ptr<PhysicsScene> create() { return make<PhysicsScene>(); }
  PhysicsWorld& physicsWorld() { return world_; }
  void stepFrame(double dt) override;

 private:
  PhysicsWorld world_;
};

}  // namespace engine
