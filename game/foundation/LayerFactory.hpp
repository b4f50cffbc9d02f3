#pragma once

#include <utility>

#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene.hpp"

namespace game {

// The two-step creation every layer and popup uses: construct, then init();
// a failed init() gives null.
template <class T, class... Args>
engine::Ptr<T> createLayer(Args&&... args) {
  auto layer = engine::make<T>();
  if (!layer->init(std::forward<Args>(args)...)) return nullptr;
  return layer;
}

// A new scene holding a new layer of type T; null when its init() fails, so
// that nobody runs a scene with nothing in it.
template <class T>
engine::Ptr<engine::Scene> createSceneWith() {
  auto layer = createLayer<T>();
  if (!layer) return nullptr;
  auto scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

// The same in a scene with a physics world, whose layer's init() takes the world.
template <class T>
engine::Ptr<engine::Scene> createPhysicsSceneWith() {
  auto scene = engine::PhysicsScene::create();
  auto layer = createLayer<T>(scene->physicsWorld());
  if (!layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

}  // namespace game
