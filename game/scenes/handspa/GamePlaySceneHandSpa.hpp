#pragma once

#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/scenes/activity/ActivityScene.hpp"

namespace game {

namespace handspa {
// The hand spa's row: Level2.csb, buttons on the left, the table of HandSpaStages.hpp.
const ActivityDef& activity();
}  // namespace handspa

// The hand and foot spa, activity 2: in a salon picture the player waxes the
// girl's legs, lays four wax strips and pulls them off, puts on a mask, washes
// it off under the shower and dries her with a towel; then, in a close-up, soaks
// her foot, rubs lotion into her hand, cuts, files and polishes her nails. The
// level-complete popup follows the last stage. The introduction starts once
// the big banner has closed.
class GamePlaySceneHandSpa : public ActivityScene {
 public:
  static engine::Ptr<engine::Scene> createScene();
  GamePlaySceneHandSpa() : ActivityScene(handspa::activity()) {}
  std::string_view className() const override { return "GamePlaySceneHandSpa"; }

  // The stages' nodes and timelines by member name, for checks of the table.
  const StageCast& stageCast() const { return desk.cast(); }

 private:
  bool build(engine::Node* root) override;
  bool lookUpStageNodes(engine::Node& root, engine::Node& working);
  void entered() override { stopAllEffect(); }
  void performCue(const Cue& cue) override;
};

}  // namespace game
