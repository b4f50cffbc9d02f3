#pragma once

#include <functional>

#include "engine/event/events.hpp"
#include "engine/scene/node.hpp"

// The input listeners that scene layers and popups register on themselves. They
// are bound to the layer, so they go with it.
namespace game {

struct SceneTouch {
  // Claims the touch (true) for it to go on to moved and ended.
  std::function<bool(const engine::Touch&)> began;
  std::function<void(const engine::Touch&)> moved = {};
  // Also takes a cancelled touch.
  std::function<void(const engine::Touch&)> ended = {};
};

// One swallowing single-touch listener with the layer's scene-graph priority.
void listenToSceneTouches(engine::Node& layer, SceneTouch handlers);

// Switches the accelerometer on, with a listener on layer that does nothing.
void listenToAcceleration(engine::Node& layer);

}  // namespace game
