#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/event/events.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/scenes/activity/ActivityScene.hpp"
#include "game/scenes/grid/CategoryGrid.hpp"
#include "game/scenes/makeup/MakeUpStages.hpp"

namespace game {

namespace makeup {
// The make-up's row: MakeUp.csb, the buttons along the bottom with a camera.
const ActivityDef& activity();
}  // namespace makeup

// The make-up activity: two girls take the stage one at a time, each with a
// panel of four category buttons; a category opens a paged grid of twelve
// items, a tapped item flies onto the girl's face (the grid stays open for the
// next one), and its tool is rubbed over the face until the colour shows (the
// rows of MakeUpStages.hpp). Two buttons
// switch the girl on stage; home leaves for the main menu, next for the
// dress-up, and the camera saves the look as a photo. No touch counts for 2 s
// after a girl switch.
class GamePlaySceneMakeUp : public ActivityScene {
 public:
  static engine::Ptr<engine::Scene> createScene();
  GamePlaySceneMakeUp() : ActivityScene(makeup::activity()) {}
  std::string_view className() const override { return "GamePlaySceneMakeUp"; }

  int onStage() const { return grid.girl(); }
  // The ready tool rubbed over the face, else the open grid's first item to
  // tap, else a category button of the girl on stage.
  HintTarget hintTarget() const override;
  // The face part that category changes.
  engine::Node* targetPart(int category) const { return desk.cast().node(makeup::kTargetParts[category]); }
  engine::Node* gridNode() const { return grid.gridNode(); }

 private:
  // A picture on its way to a face part: the item, in pick order.
  struct Flight {
    int item;
    engine::Weak<engine::Sprite> picture;
  };

  bool build(engine::Node* root) override;
  void addEffects();
  void bigBannerClosed() override;
  void performCue(const Cue& cue) override;
  bool takesTouches() const override { return !switching; }
  bool touchStage(const engine::Touch& touch, engine::Vec2 point) override;
  std::vector<engine::Node*> photoHidden() override;
  void beforePhoto() override;
  void switchGirl(int girl);
  // Flies a picture of item of the open category from point onto its part.
  void fly(int item, engine::Vec2 point);
  // The category's part (and upper lip) takes item's picture.
  void showItem(int category, int item);

  CategoryGrid grid;
  std::array<engine::Weak<engine::Node>, kMakeUpGirls> girlButtons;
  std::array<bool, kMakeUpGirls> girlButtonEnabled = {};
  std::array<engine::Weak<engine::Node>, kMakeUpGirls> toolPanels;
  // Flights land in the order they started, each with its own item.
  std::deque<Flight> flights;
  // The item last shown on each category's part; -1 for none.
  std::array<int, kCategoryCount> landed = {-1, -1, -1, -1, -1, -1, -1, -1};
  // A girl switch holds touches back for 2 s, apart from any popup.
  bool switching = false;
};

// "MakeUp/3/5.png": the full picture of item 4 of category 2; small for its thumbnail.
std::string itemPicture(int category, int item, bool small = false);

}  // namespace game
