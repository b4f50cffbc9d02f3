#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/stage/StepPlayer.hpp"

namespace game {

// The activity selection scene: four cards (face spa, hand and foot spa,
// make-up, dress-up) that come in during an 8 s introduction and then run their
// activity when tapped; a home button back to the main menu, a more-games
// button that opens the more-apps gallery and an album button that opens the
// album of the photos taken. On entry it puts up the interstitial loading
// screen, the big banner and the exit dialog; no touch counts until the big
// banner has been closed, nor while the gallery is open.
class GamePlaySceneSelection : public loadAd {
 public:
  static constexpr int kCards = 4;

  static engine::Ptr<engine::Scene> createScene();
  std::string_view className() const override { return "GamePlaySceneSelection"; }
  bool init();
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // The gate's waits for the big banner ("BigBannerCross") and the gallery
  // ("MoreAppClick"); see PopupGate.
  void loadBigBanner();
  void moreappCheck();

  // The timelines the selection's steps name (SelectionSteps.hpp), for checks.
  const StageCast& stepCast() const { return steps.cast(); }

 private:
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  void openMoreGames();
  // The album of the photos taken; it takes every touch until it is closed.
  void openAlbum();
  // Behind the parent gate: both girls lose their kept looks and outfits.
  void freshStart();

  // Nodes belong to the layer's node tree; timelines to the nodes they run on.
  // Card i runs activity number i + 1.
  engine::Weak<engine::Node> activityNodes[kCards];
  bool activityEnabled[kCards] = {};
  PopupGate popups;
  engine::Weak<engine::ParticleSystem> moveParticle;
  engine::Weak<engine::Sprite> homeButton;
  engine::Weak<engine::Sprite> moreGamesButton;
  engine::Weak<engine::Sprite> albumButton;
  engine::Weak<engine::Sprite> freshStartButton;
  StepPlayer steps;
};

}  // namespace game
