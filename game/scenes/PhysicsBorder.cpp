/*
 * Gives a physics world an outline of the screen and a listener that answers no to each contact.
 */
#include "game/scenes/PhysicsBorder.hpp"

#include "engine/scene/director.hpp"

namespace game {

using namespace engine;

void addScreenBorder(Node& layer, PhysicsWorld& world) {
  const Size visible = Director::instance().visibleSize();
  Ptr<Node> edge = Node::create();
  edge->setName("screenBorder");
  // The edge box is centred on its node, so a visible size of 960 by 640 puts the node at 480,
  // 320.
  edge->setPosition(visible.width / 2, visible.height / 2);
  layer.addChild(edge);
  world.addBody(PhysicsBody::createEdgeBox(visible, PhysicsMaterial{}, 3), edge.get());

  Ptr<PhysicsContactListener> contacts = PhysicsContactListener::create();
  contacts->onContactBegin = [](const PhysicsContact&) { return false; };
  contacts->onContactPreSolve = [](const PhysicsContact&) { return false; };
  contacts->onContactPostSolve = [](const PhysicsContact&) {};
  world.addContactListener(contacts, &layer);
}

}  // namespace game
