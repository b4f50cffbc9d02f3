#pragma once

#include <functional>

#include "engine/scene/node.hpp"
#include "game/foundation/SettingsKeys.hpp"

namespace game {

// How a scene waits for a popup that covers it: the popup writes its key true
// when it closes, and the scene reads it now and then every 2 s until it does;
// then closed runs. The waits are actions of node, so they stop with its actions.
void pollUntil(engine::Node& node, const BoolKey& key, std::function<void()> closed);

}  // namespace game
