#pragma once

#include <array>

#include "engine/event/events.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/makeup/MakeUpKit.hpp"

namespace game {

// The make-up activity: two girls take the stage one at a time, each with a
// panel of four category buttons; a category opens a paged grid of twelve
// items, a picked item flies onto the girl's face, and its tool is rubbed over
// the face until the colour shows (MakeUpKit). Two buttons switch the girl on
// stage; home leaves for the main menu, next for the dress-up, and the camera
// saves the look as a photo. No touch counts until the big banner has been
// closed, while the more-apps gallery is open, or for 2 s after a girl switch.
class GamePlaySceneMakeUp : public loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene();
  std::string_view className() const override { return "GamePlaySceneMakeUp"; }
  bool init(engine::PhysicsWorld& world);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // The promotion polls: every 2 s until "BigBannerCross" (the big banner) or
  // "MoreAppClick" (the gallery) reads true.
  void loadBigBanner();
  void moreappCheck();

  int onStage() const { return currentGirl; }
  const MakeUpKit& kit() const { return kit_; }

 private:
  void LoadButton();
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  void switchGirl(int girl);
  void takePhoto();
  void openMoreGames();
  // Ends the scene's play ahead of a scene change: touch off, no listener, no
  // action anywhere in the scene's tree, no sound; next, if given, is the
  // scene built to come and keeps its listeners.
  void leave(const engine::Node* next = nullptr);

  MakeUpKit kit_;
  engine::Weak<engine::Node> rootNode;
  engine::Weak<engine::Timeline> sceneTimeline;
  std::array<engine::Weak<engine::Timeline>, kMakeUpGirls> girlTimelines;
  std::array<engine::Weak<engine::Timeline>, kMakeUpGirls> girlCharTimelines;
  std::array<engine::Weak<engine::Node>, kMakeUpGirls> girlButtons;
  std::array<bool, kMakeUpGirls> girlButtonEnabled = {};
  std::array<engine::Weak<engine::Node>, kMakeUpGirls> toolPanels;
  std::array<engine::Weak<engine::Timeline>, kMakeUpGirls> panelTimelines;
  bool categoriesEnabled = false;
  int currentGirl = 0;
  bool popupOpen = false;
  // A girl switch holds touches back for 2 s, apart from any popup.
  bool switching = false;
  engine::Weak<engine::Sprite> homeButton, nextButton, cameraButton;
  engine::Weak<engine::Node> moreGamesButton;
  engine::Weak<engine::ParticleSystem> tapParticle;
};

}  // namespace game
