#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/handspa/HandSpaStages.hpp"
#include "game/scenes/stage/StageDesk.hpp"

namespace game {

// The hand and foot spa, activity 2: in a salon picture the player waxes the
// girl's legs, lays four wax strips and pulls them off, puts on a mask, washes
// it off under the shower and dries her with a towel; then, in a close-up, soaks
// her foot, rubs lotion into her hand, cuts, files and polishes her nails. The
// level-complete popup follows the last stage. On entry it puts up the
// interstitial loading screen, the big banner and the exit dialog; no touch
// counts until the big banner has been closed, nor while the gallery is open.
class GamePlaySceneHandSpa : public loadAd {
 public:
  static engine::Ptr<engine::Scene> createScene();
  std::string_view className() const override { return "GamePlaySceneHandSpa"; }
  // world: the scene's physics world, which must outlive the layer (the scene owns both).
  bool init(engine::PhysicsWorld& world);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // Puts the screen border of PhysicsBorder.hpp in world.
  void setPhyWorld(engine::PhysicsWorld& world);
  // The popup polls: every 2 s until "BigBannerCross" (the big banner; then the
  // introduction starts) or "MoreAppClick" (the gallery) reads true.
  void loadBigBanner();
  void moreappCheck();

  // The stages' nodes and timelines by member name, for checks of the table.
  const StageCast& stageCast() const { return desk.cast(); }

 private:
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  bool buildPicture();
  bool lookUpStageNodes(engine::Node& root, engine::Node& working);
  void startIntroduction();
  void performCue(const Cue& cue);

  // Nodes belong to the layer's node tree; timelines to the nodes they run on.
  // The stages' nodes are in the desk's cast.
  engine::Weak<engine::Timeline> girlTimelines[2];
  engine::Weak<engine::Sprite> homeButton;
  engine::Weak<engine::Sprite> nextButton;
  engine::Weak<engine::Node> moreGamesButton;
  engine::Weak<engine::ParticleSystem> moveParticle;
  bool popupOpen = false;
  StageDesk desk{handspa::stages(), handspa::rules()};
};

}  // namespace game
