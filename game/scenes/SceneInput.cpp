/*
 * Registers a layer's touch and acceleration listeners at its scene-graph priority, and empties
 * the texture cache first when the layer is being prepared.
 */
#include "game/scenes/SceneInput.hpp"

#include "engine/event/event_dispatcher.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/sensor/accelerometer.hpp"

namespace game {

using namespace engine;

void listenToSceneTouches(Node& layer, SceneTouch handlers) {
  auto listener = TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = std::move(handlers.began);
  listener->onTouchMoved = std::move(handlers.moved);
  // One handler fills two slots, so it is copied here and moved on the next line; moving it first
  // would leave this slot with a moved-from function.
  listener->onTouchEnded = handlers.ended;
  listener->onTouchCancelled = std::move(handlers.ended);
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, &layer);
}

void listenToAcceleration(Node& layer) {
  Accelerometer::instance().setEnabled(true);
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(
      AccelerationListener::create([](const Acceleration&) {}), &layer);
}

void prepareSceneLayer(Node& layer, SceneTouch handlers) {
  TextureCache::instance().removeAllTextures();
  listenToAcceleration(layer);
  listenToSceneTouches(layer, std::move(handlers));
}

}  // namespace game
