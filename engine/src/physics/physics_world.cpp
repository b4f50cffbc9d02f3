/*
 * Uses Box2D to find contacts between bodies whose places are dictated by their nodes. Each step
 * copies every node's position and angle to its body and then lets Box2D run, which calls Impl
 * back during the step; Impl passes contacts on to listeners whose nodes are running. Nothing is
 * copied back to the nodes. The user data set in addBody leads from a Box2D body to its
 * PhysicsBody.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "physics/units.hpp"

namespace engine {
namespace {

PhysicsBody* bodyOf(b2Fixture* fixture) {
  return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

// Turns Box2D's contact events into the listeners' call-backs.
struct PhysicsWorld::Impl : b2ContactListener {
  struct Bound {
    Ptr<PhysicsContactListener> listener;
    Weak<Node> node;
  };

  b2World world{b2Vec2(0, 0)};
  std::vector<Bound> listeners;
  std::set<const b2Contact*> refused;  // begin answered false: ignored until they separate

  Impl() { world.SetContactListener(this); }

  // Listeners that hear contacts now.
  std::vector<Ptr<PhysicsContactListener>> hearing() {
    // Listeners whose node is gone are dropped for good, while those whose node is merely not
    // running are kept and skipped. The result is a copy, so a call-back may add listeners during
    // the loop over it.
    std::erase_if(listeners, [](const Bound& b) { return !b.node; });
    std::vector<Ptr<PhysicsContactListener>> live;
    for (const Bound& b : listeners) {
      if (b.node->isRunning()) live.push_back(b.listener);
    }
    return live;
  }

  static PhysicsContact contactOf(b2Contact* c) {
    return {bodyOf(c->GetFixtureA()), bodyOf(c->GetFixtureB())};
  }

  void BeginContact(b2Contact* c) override {
    const PhysicsContact contact = contactOf(c);
    // One refusal is enough, but the remaining listeners are still asked.
    bool accepted = true;
    for (const auto& l : hearing()) {
      if (l->onContactBegin && !l->onContactBegin(contact)) accepted = false;
    }
    if (!accepted) refused.insert(c);
  }

  void EndContact(b2Contact* c) override {
    // The pointer must leave the set here, since Box2D may reuse its memory for a later contact. A
    // refused contact reports no separation.
    if (refused.erase(c) != 0) return;
    const PhysicsContact contact = contactOf(c);
    for (const auto& l : hearing()) {
      if (l->onContactSeparate) l->onContactSeparate(contact);
    }
  }

  void PreSolve(b2Contact* c, const b2Manifold*) override {
    if (refused.contains(c)) {
      // Box2D enables a contact again at each update, so the refusal has to be repeated in every
      // step.
      c->SetEnabled(false);
      return;
    }
    const PhysicsContact contact = contactOf(c);
    for (const auto& l : hearing()) {
      if (l->onContactPreSolve && !l->onContactPreSolve(contact)) c->SetEnabled(false);
    }
  }

  void PostSolve(b2Contact* c, const b2ContactImpulse*) override {
    const PhysicsContact contact = contactOf(c);
    for (const auto& l : hearing()) {
      if (l->onContactPostSolve) l->onContactPostSolve(contact);
    }
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  impl_->world.SetContactListener(nullptr);
  // Bodies may outlive the world through other references; with a null body_ their bounds is empty
  // instead of reading a destroyed b2Body.
  for (auto& body : bodies_) body->body_ = nullptr;
}

void PhysicsWorld::addBody(Ptr<PhysicsBody> body, Node* node) {
  // A body that is already in a world is left as it is.
  if (!body || !node || body->body_) return;
  b2BodyDef def;
  def.type = body->moving_ ? b2_dynamicBody : b2_staticBody;
  def.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
  def.gravityScale = 0;
  body->body_ = impl_->world.CreateBody(&def);
  for (const auto& part : body->parts_) {
    b2PolygonShape box;
    // SetAsBox takes half extents in metres: a width of 64 points becomes 1.
    box.SetAsBox(static_cast<float>(part.size.width / 2 / physics::kPointsPerMetre),
                 static_cast<float>(part.size.height / 2 / physics::kPointsPerMetre),
                 physics::toMetres(part.centre), 0);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = static_cast<float>(body->material_.density);
    fixture.friction = static_cast<float>(body->material_.friction);
    fixture.restitution = static_cast<float>(body->material_.restitution);
    body->body_->CreateFixture(&fixture);
  }
  body->node_ = node;
  bodies_.push_back(std::move(body));
  // Places the body at its node at once, without running the simulation.
  step(0);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
  const auto it = std::find(bodies_.begin(), bodies_.end(), body);
  if (it == bodies_.end()) return;
  // Destroying the body ends its touching contacts, which calls EndContact, so the PhysicsBody
  // must still exist here. The erase comes last because it may free it.
  impl_->world.DestroyBody(body->body_);
  body->body_ = nullptr;
  body->node_ = nullptr;
  bodies_.erase(it);
}

void PhysicsWorld::addContactListener(Ptr<PhysicsContactListener> listener, Node* node) {
  if (listener && node) impl_->listeners.push_back({std::move(listener), node});
}

void PhysicsWorld::step(double dt) {
  // Runs backwards because removeBody erases from the list; the indices still to visit stay valid.
  for (std::size_t i = bodies_.size(); i-- > 0;) {
    PhysicsBody* body = bodies_[i].get();
    const Node* node = body->node();
    if (!node) {
      removeBody(body);
      continue;
    }
    const Affine world = node->nodeToWorldTransform();
    const Vec2 anchor{node->anchorPoint().x * node->contentSize().width,
                      node->anchorPoint().y * node->contentSize().height};
    // The body's centre follows the node's anchor point. The angle comes from the transformed x
    // axis: a = 0 and b = 1 is a quarter turn.
    body->body_->SetTransform(physics::toMetres(world.apply(anchor)), static_cast<float>(std::atan2(world.b, world.a)));
    // Clears whatever speed the last collision response gave, so the body does not drift from its
    // node.
    body->body_->SetLinearVelocity({0, 0});
    body->body_->SetAngularVelocity(0);
  }
  if (dt > 0) impl_->world.Step(static_cast<float>(dt), 8, 3);
}

void PhysicsScene::stepFrame(double dt) {
  // Nodes moved by the scene's own frame are thus seen by the contacts of the same frame.
  Scene::stepFrame(dt);
  world_.step(dt);
}

}  // namespace engine
