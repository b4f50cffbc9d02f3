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

// The first steps of building the selection scene and every activity: empty the
// texture cache, switch the accelerometer on and listen to touches.
void prepareSceneLayer(engine::Node& layer, SceneTouch handlers);

// The same with the layer's own handlers, for example
//   prepareSceneLayer(*this, &Scene::touchBegan, &Scene::touchMoved, &Scene::touchEnded);
template <class T>
void prepareSceneLayer(T& layer, bool (T::*began)(const engine::Touch&), void (T::*moved)(const engine::Touch&),
                       void (T::*ended)(const engine::Touch&)) {
  prepareSceneLayer(layer, {.began = [&layer, began](const engine::Touch& t) { return (layer.*began)(t); },
                            .moved = [&layer, moved](const engine::Touch& t) { (layer.*moved)(t); },
                            .ended = [&layer, ended](const engine::Touch& t) { (layer.*ended)(t); }});
}

}  // namespace game
