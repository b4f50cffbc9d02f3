#pragma once

#include "engine/base/trace.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/scene/scene.hpp"
#include "game/foundation/LayerFactory.hpp"

namespace game {

// Constructs a popup or overlay, runs its init(menu, layer) and traces "popup"
// {name: its class name}. Null, and nothing traced, when init() fails. The
// caller adds the popup to its layer; menu and layer are not owned.
template <class T>
engine::Ptr<T> createPopup(engine::Menu* menu, engine::Layer* layer) {
  engine::Ptr<T> popup = createLayer<T>(menu, layer);
  if (popup) engine::trace::popup(popup->className());
  return popup;
}

}  // namespace game
