#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/loadAd.hpp"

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

  void setPhyWorld(engine::PhysicsWorld& world);
  // The popup polls: every 2 s until "BigBannerCross" (the big banner; then the
  // introduction starts) or "MoreAppClick" (the gallery) reads true.
  void loadBigBanner();
  void moreappCheck();

 private:
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  bool lookUpNodes();
  void startIntroduction();
  void openMoreGames();
  // Stops everything the scene does ahead of a scene change; false when a
  // change has already started.
  bool leave();

  // Nodes belong to the layer's node tree; timelines to the nodes they run on.
  engine::Weak<engine::Node> rootNode;
  engine::Weak<engine::Timeline> sceneTimeline;
  engine::Weak<engine::Node> workingNode;
  engine::Weak<engine::Timeline> workingTimeline;
  engine::Weak<engine::Node> girlNodes[2];
  engine::Weak<engine::Timeline> girlTimelines[2];
  engine::Weak<engine::Timeline> girlFaceTimelines[2];
  engine::Weak<engine::Node> cloudsNode;
  engine::Weak<engine::Sprite> homeButton;
  engine::Weak<engine::Sprite> nextButton;
  engine::Weak<engine::Node> moreGamesButton;
  engine::Weak<engine::Sprite> handPointer;
  engine::Weak<engine::ParticleSystem> moveParticle;
  engine::Weak<engine::ParticleSystem> burstParticle;
  engine::PhysicsWorld* physicsWorld = nullptr;
  bool popupOpen = false;
  bool leaving = false;
};

}  // namespace game
