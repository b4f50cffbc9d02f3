#pragma once

#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/loadAd.hpp"

namespace game {

// The loading scene: resets the promotion metadata keys, plays the loading
// animation for 3.5 s and runs the main menu. Touches stay off throughout.
class Splash : public loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene();
  std::string_view className() const override { return "Splash"; }
  bool init();
  void showLoading();
  void makeLoad();

 private:
  engine::Weak<engine::Node> loadingNode;
  engine::Weak<engine::Timeline> loadingTimeline;
};

}  // namespace game
