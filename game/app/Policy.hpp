#pragma once

#include "engine/scene/scene.hpp"
#include "game/foundation/loadAd.hpp"

namespace game {

// The first scene: resets the per-run settings and hands over to the loading
// scene 0.4 s after it has come up. Takes no input.
class Policy : public loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene();
  std::string_view className() const override { return "Policy"; }
  bool init();
  void onEnterTransitionDidFinish() override;
};

}  // namespace game
