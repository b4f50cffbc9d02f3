#pragma once

#include "engine/scene/scene.hpp"
#include "game/scenes/activity/ActivityScene.hpp"

namespace game {

namespace spa {
// The face spa's row: Spa.csb, buttons on the right, the table of SpaStages.hpp.
const ActivityDef& activity();
}  // namespace spa

// The face spa, activity 1: the first girl gets foam, a rinse, a towel, cream,
// a trim and cucumber slices from the tray's tools; the second girl comes in
// for shampoo, a rinse, the hair steamer and eye patches; then her ear is
// cleaned in a close-up and the level-complete popup follows. The eleven
// stages are the rows of SpaStages.hpp. While a tool is held, other fingers do
// nothing, nor does any touch while a stage finishes.
class GamePlaySceneSpa : public ActivityScene {
 public:
  static engine::Ptr<engine::Scene> createScene();
  GamePlaySceneSpa() : ActivityScene(spa::activity()) {}
  std::string_view className() const override { return "GamePlaySceneSpa"; }

 private:
  bool build(engine::Node* root) override;
  void bigBannerClosed() override;
  bool takesTouches() const override { return desk.acceptsTouches() && !desk.isHolding(); }
  void performCue(const Cue& cue) override;
};

}  // namespace game
