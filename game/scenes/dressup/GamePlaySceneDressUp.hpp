#pragma once

#include <vector>

#include "engine/event/events.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/scenes/activity/ActivityScene.hpp"
#include "game/scenes/dressup/DressUpStages.hpp"
#include "game/scenes/grid/CategoryGrid.hpp"

namespace game {

namespace dressup {
// The dress-up's row: DressUp.csb, the buttons along the bottom (next hidden),
// the table of DressUpStages.hpp.
const ActivityDef& activity();
}  // namespace dressup

// The dress-up: two girls are dressed with clothes and accessories. The girl on
// stage has her four category buttons; a category opens a paged grid of its
// twelve items; an item dragged onto the girl flies to its place, her part (and
// the parts that go with it) takes the item's picture and she hops. Two switch
// buttons bring the other girl in, each usable 3 s after the other was used.
// Home leads to the main menu, the camera saves a photo; there is no end.
class GamePlaySceneDressUp : public ActivityScene {
 public:
  static engine::Ptr<engine::Scene> createScene();
  GamePlaySceneDressUp() : ActivityScene(dressup::activity()) {}
  std::string_view className() const override { return "GamePlaySceneDressUp"; }

 private:
  bool build(engine::Node* root) override;
  void entered() override;
  // The switch buttons, then the grid, in that order; the touch handler's answer.
  bool touchStage(const engine::Touch& touch, engine::Vec2 point) override;
  // A touch that ends where it picked an item puts the item on, as a drop does.
  void endStage(const engine::Touch& touch) override;
  std::vector<engine::Node*> photoHidden() override;
  // The open grid's first item, dragged onto the girl; with the grid shut, a
  // category button of the girl on stage.
  HintTarget hintTarget() const override;
  void beforePhoto() override { setScale(1); }
  void switchGirl(int button);
  // Category tap, paging and item pick.
  bool touchGrid(const engine::Touch& touch, engine::Vec2 point);
  // Holds item of currentCategory under the touch; nothing while an item is
  // held or still flying.
  void pick(const engine::Touch& touch, int item, engine::Vec2 point);
  void performCue(const Cue& cue) override;
  // Dresses her in item, keeps it for her next visit and plays her hop.
  void apply(int category, int item);

  // Nodes belong to the layer's node tree; timelines to the nodes they run on.
  engine::Weak<engine::Node> buttonBar;

  engine::Weak<engine::Timeline> girlsTimeline;
  engine::Weak<engine::Node> girlNodes[2];
  // Paused at frame 0 and used for "anim"; a second timeline per girl breathes.
  engine::Weak<engine::Timeline> girlTimelines[2];
  engine::Weak<engine::Node> girlSelectButtons[2];
  bool girlSelectEnabled[2] = {};

  CategoryGrid grid;

  engine::Weak<engine::Sprite> dragItem;

  // Set by a pick only, and no pick starts while an item flies, so the landing
  // reads the item that was dropped; the category comes with the row's cue.
  int chosenItem = 0;
  // Where the item held was picked, in the layer's space.
  engine::Vec2 pickedAt;
};

}  // namespace game
