#pragma once

#include "engine/base/trace.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/scene/scene.hpp"

namespace game {

// Constructs a popup or overlay, traces "popup" {name: its class name}, so
// that the line comes before whatever its building does, and runs its
// init(menu, layer); null when that fails. The caller adds the popup to its
// layer; menu and layer are not owned.
template <class T>
engine::Ptr<T> createPopup(engine::Menu* menu, engine::Layer* layer) {
  auto popup = engine::make<T>();
  engine::trace::popup(popup->className());
  if (!popup->init(menu, layer)) return nullptr;
  return popup;
}

}  // namespace game
