#pragma once

#include "engine/scene/scene.hpp"
#include "game/foundation/loadAd.hpp"

namespace game {

// The hub scene.
class MainMenu : public loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene();
  std::string_view className() const override { return "MainMenu"; }
  bool init();
};

}  // namespace game
