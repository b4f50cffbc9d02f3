#pragma once

#include "engine/scene/scene.hpp"

namespace game {

// The first link of the layer chain under every scene and popup; adds nothing.
class loadBanner : public engine::Layer {
 public:
  std::string_view className() const override { return "loadBanner"; }
  bool init() { return true; }
};

}  // namespace game
