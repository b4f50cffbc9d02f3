#pragma once

#include <array>

#include <vector>

#include "engine/event/events.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/scenes/activity/ActivityScene.hpp"
#include "game/scenes/makeup/MakeUpKit.hpp"
#include "game/scenes/makeup/MakeUpStages.hpp"

namespace game {

namespace makeup {
// The make-up's row: MakeUp.csb, the buttons along the bottom with a camera.
const ActivityDef& activity();
}  // namespace makeup

// The make-up activity: two girls take the stage one at a time, each with a
// panel of four category buttons; a category opens a paged grid of twelve
// items, a picked item flies onto the girl's face, and its tool is rubbed over
// the face until the colour shows (MakeUpKit). Two buttons switch the girl on
// stage; home leaves for the main menu, next for the dress-up, and the camera
// saves the look as a photo. No touch counts for 2 s after a girl switch.
class GamePlaySceneMakeUp : public ActivityScene {
 public:
  static engine::Ptr<engine::Scene> createScene();
  GamePlaySceneMakeUp() : ActivityScene(makeup::activity()) {}
  std::string_view className() const override { return "GamePlaySceneMakeUp"; }

  int onStage() const { return kit_.grid().girl(); }
  HintTarget hintTarget() const override { return kit_.hintTarget(); }
  const MakeUpKit& kit() const { return kit_; }

 private:
  bool build(engine::Node* root) override;
  void addEffects(engine::Node* root);
  void bigBannerClosed() override;
  void performCue(const Cue& cue) override;
  bool takesTouches() const override { return !switching; }
  bool touchStage(const engine::Touch& touch, engine::Vec2 point) override;
  void moveStage(const engine::Touch& touch, engine::Vec2 point) override;
  void endStage(const engine::Touch& touch) override { kit_.release(touch); }
  std::vector<engine::Node*> photoHidden() override;
  void beforePhoto() override;
  void switchGirl(int girl);

  MakeUpKit kit_;
  std::array<engine::Weak<engine::Node>, kMakeUpGirls> girlButtons;
  std::array<bool, kMakeUpGirls> girlButtonEnabled = {};
  std::array<engine::Weak<engine::Node>, kMakeUpGirls> toolPanels;
  // A girl switch holds touches back for 2 s, apart from any popup.
  bool switching = false;
};

}  // namespace game
