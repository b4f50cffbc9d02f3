#pragma once

#include <functional>

#include "engine/base/ref.hpp"

namespace engine {

class Node;
class PhysicsBody;

// Two bodies that touch. Transient: valid only during the call-back it is given to.
class PhysicsContact {
 public:
  PhysicsContact(PhysicsBody* a, PhysicsBody* b) : a_(a), b_(b) {}
  PhysicsBody* bodyA() const { return a_; }
  PhysicsBody* bodyB() const { return b_; }

 private:
  PhysicsBody* a_;
  PhysicsBody* b_;
};

// Hears the contacts of a world while the node it was added with is running.
// Unset call-backs agree to everything. The call-backs run inside the world's
// step and must not add or remove bodies.
class PhysicsContactListener : public Ref {
 public:
  static Ptr<PhysicsContactListener> create() { return make<PhysicsContactListener>(); }
  // When two bodies start to touch. False: the pair is ignored until it
  // separates (no pre-solve, post-solve, separate or collision response).
  std::function<bool(const PhysicsContact&)> onContactBegin;
  // Each step before the response; false: no response this step.
  std::function<bool(const PhysicsContact&)> onContactPreSolve;
  // Each step after the response.
  std::function<void(const PhysicsContact&)> onContactPostSolve;
  // When a pair that began stops touching.
  std::function<void(const PhysicsContact&)> onContactSeparate;
};

}  // namespace engine
