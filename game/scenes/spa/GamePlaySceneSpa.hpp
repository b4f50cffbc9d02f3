#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/stage/StageDesk.hpp"

namespace game {

// The face spa, activity 1: the first girl gets foam, a rinse, a towel, cream,
// a trim and cucumber slices from the tray's tools; the second girl comes in
// for shampoo, a rinse, the hair steamer and eye patches; then her ear is
// cleaned in a close-up and the level-complete popup follows. The eleven
// stages are the rows of SpaStages.hpp, played by the shared StageDesk.
//
// On entry it puts up the interstitial loading screen, the big banner and the
// exit dialog; no touch counts until the big banner has been closed, while the
// gallery is open, while a stage finishes or after the last one.
class GamePlaySceneSpa : public loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene();
  GamePlaySceneSpa();
  std::string_view className() const override { return "GamePlaySceneSpa"; }
  // world: the scene's physics world, which must outlive the layer (the scene owns both).
  bool init(engine::PhysicsWorld& world);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // Puts the screen border of PhysicsBorder.hpp in world.
  void setPhyWorld(engine::PhysicsWorld& world);
  // The popup polls: every 2 s until "BigBannerCross" (the big banner; then
  // the opening sound plays) or "MoreAppClick" (the gallery) reads true.
  void loadBigBanner();
  void moreappCheck();
  void LoadButton();

  // The stage mechanism and its cast, for tests that check the table against
  // the scene.
  const StageDesk& stageDesk() const { return desk; }

 private:
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  bool lookUpNodes();
  void performCue(const Cue& cue);

  StageDesk desk;
  // Owned by the layer's node tree.
  engine::Weak<engine::Node> moreGamesButton;
  engine::Weak<engine::Sprite> homeButton;
  engine::Weak<engine::Sprite> nextButton;
  engine::Weak<engine::ParticleSystem> fingerTrail;
  // A popup covers the scene (the big banner, the gallery); stages keep their
  // own "finishing" in the desk.
  bool popupOpen = false;
};

}  // namespace game
