#pragma once

#include <string>

#include "engine/event/events.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/promotion/exitMenu.hpp"
#include "game/scenes/dressup/DressUpStages.hpp"
#include "game/scenes/stage/StageDesk.hpp"

namespace game {

// The dress-up: two girls are dressed with clothes and accessories. The girl on
// stage has her four category buttons; a category opens a paged grid of its
// twelve items; an item dragged onto the girl flies to its place, her part (and
// the parts that go with it) takes the item's picture and she hops. Two switch
// buttons bring the other girl in, each usable 3 s after the other was used.
// Home leads to the main menu, the camera saves a photo; there is no end.
class GamePlaySceneDressUp : public loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene();
  std::string_view className() const override { return "GamePlaySceneDressUp"; }
  bool init();
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  // For checks of the stage table against the built scene.
  const StageDesk& stageDesk() const { return desk; }

  // The popup polls: every 2 s until "BigBannerCross" (the big banner) or
  // "MoreAppClick" (the gallery) reads true.
  void loadBigBanner();
  void moreappCheck();
  // The grid shows page currentPage of currentCategory; or nothing, and hides.
  void gridFun();
  void gridFunOut();

 private:
  bool touchBegan(const engine::Touch& touch);
  // The buttons, then the grid, in that order; the touch handler's answer.
  bool routeTouch(const engine::Touch& touch, engine::Vec2 point);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  bool findParts(engine::Node* root);
  void buildGrid();
  void openMoreGames();
  // Stops everything the scene does, then builds the next scene and runs it, once.
  void leaveFor(engine::Ptr<engine::Scene> (*createNext)());
  void switchGirl(int button);
  void takePhoto();
  // Category tap, paging and item pick.
  bool touchGrid(const engine::Touch& touch, engine::Vec2 point);
  // Holds item of currentCategory under the touch; nothing while an item is
  // held or still flying.
  void pick(const engine::Touch& touch, int item, engine::Vec2 point);
  void perform(const Cue& cue);
  // Gives the category's parts item's pictures and plays the girl's hop.
  void apply(int category, int item);
  void stopTrail();

  // Nodes belong to the layer's node tree; timelines to the nodes they run on.
  engine::Weak<engine::Timeline> sceneTimeline;
  engine::Weak<engine::Sprite> homeButton;
  engine::Weak<engine::Sprite> cameraButton;
  engine::Weak<engine::Sprite> nextButton;
  engine::Weak<engine::Node> moreGamesButton;
  engine::Weak<engine::Node> buttonBar;
  bool popupOpen = false;
  engine::Weak<engine::ParticleSystem> moveParticle;

  engine::Weak<engine::Timeline> girlsTimeline;
  engine::Weak<engine::Node> girlNodes[2];
  // Paused at frame 0 and used for "anim"; a second timeline per girl breathes.
  engine::Weak<engine::Timeline> girlTimelines[2];
  engine::Weak<engine::Node> girlSelectButtons[2];
  bool girlSelectEnabled[2] = {};

  engine::Weak<engine::Node> categoryButtons[dressup::kCategoryCount];
  bool categoryEnabled[dressup::kCategoryCount] = {};
  engine::Weak<engine::Node> gridNode;
  engine::Weak<engine::Node> pageNextButton;
  engine::Weak<engine::Node> pagePrevButton;
  engine::Weak<engine::Sprite> itemThumbs[dressup::kCategoryCount][dressup::kPageCount][dressup::kItemsPerPage];
  int currentCategory = 0;
  int currentPage = 0;

  engine::Weak<engine::Sprite> dragItem;
  engine::Weak<engine::Sprite> targetParts[dressup::kCategoryCount];
  // The parts each category changes besides its target (trousers, second shoe,
  // lower dress), in the order of its row's extras.
  engine::Weak<engine::Sprite> extraParts[dressup::kCategoryCount][dressup::kMaxExtras];

  // The drag and drop of every category (DressUpStages.hpp): which item is
  // held, by which touch, and whether one is still flying to the girl.
  StageDesk desk{dressup::kDressUpStages, dressup::kDressUpRules};
  // Set by a pick only, and no pick starts while an item flies, so the landing
  // reads the item that was dropped; the category comes with the row's cue.
  int chosenItem = 0;
};

}  // namespace game
