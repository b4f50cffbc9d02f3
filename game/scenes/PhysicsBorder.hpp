#pragma once

#include "engine/physics/physics_world.hpp"
#include "engine/scene/node.hpp"

namespace game {

// The physics of the activity scenes that have a world: a static edge box round
// the visible screen (border 3, default material) on a node of its own added to
// layer, and a contact listener on layer that refuses every contact, so physics
// never touches play.
void addScreenBorder(engine::Node& layer, engine::PhysicsWorld& world);

}  // namespace game
