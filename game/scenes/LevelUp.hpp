#pragma once

#include "engine/event/events.hpp"
#include "engine/nodes/menu.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/Animations.hpp"
#include "game/foundation/Music.hpp"

namespace game {

// The level-complete popup that an activity shows when its last stage is done: a
// short reward (hearts, stars, a congratulation, both girls in their kept
// looks and clothes), then home, replay and next.
// Replay runs the activity of its number again and next the activity after it
// (see Activities.hpp). The buttons answer 1.48 s after showLevel(); until then
// touches do nothing at all.
class LevelUp : public Animations, public Music {
 public:
  // menu (may be null) is disabled and hidden. The caller, the scene layer, adds
  // the popup to itself and then calls showLevel().
  static engine::Ptr<LevelUp> createLevelUp(engine::Menu* menu, engine::Layer* layer, int number);
  std::string_view className() const override { return "LevelUp"; }
  bool init(engine::Menu* menu, engine::Layer* layer, int number);

  // Starts the reveal: sound and board at once, hearts after 0.33 s and 0.48 s,
  // stars, the cheer and the buttons at 1.48 s.
  void showLevel();
  // Leaves for the activity of that number; without one, or when its scene
  // cannot be built, the running scene stays and the popup answers on.
  void runSceneNumber(int number);

 private:
  bool touchBegan(const engine::Touch& touch);

  int levelNumber = 0;
  // Owned by the popup's node tree.
  engine::Weak<engine::Timeline> popupTimeline;
  engine::Weak<engine::Node> homeButton;
  engine::Weak<engine::Node> replayButton;
  engine::Weak<engine::Node> nextButton;
  engine::Weak<engine::ParticleSystem> hearts[2];
  engine::Weak<engine::ParticleSystem> stars;
  // The two girls beside the board, in the look they keep; they hop with the cheer.
  engine::Weak<engine::Timeline> girlTimelines[2];
  bool touchReady = false;
};

}  // namespace game
