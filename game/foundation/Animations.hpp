#pragma once

#include "engine/scene/scene.hpp"
#include "game/foundation/Music.hpp"
#include "game/foundation/loadBanner.hpp"

namespace game {

// The base layer of every scene and popup: the game-wide touch gate, the scene
// change with its 0.5 s fade, and three action recipes. Constructing any scene or
// popup opens the touch gate.
class Animations : public loadBanner {
 public:
  Animations();
  std::string_view className() const override { return "Animations"; }

  // The touch gate: one flag for every scene, kept in the settings store.
  static void enableSceneTouch();
  static void disableSceneTouch();
  static bool isSceneTouchEnable();

  // Replaces the running scene inside a 0.5 s fade through black; a null scene
  // (one that could not be built) leaves the running one as it is.
  static void runScene(engine::Ptr<engine::Scene> scene);

  // Recipes: each starts a forever-repeating action on node; nothing is stopped first.
  // A pulse: bounce-eased [wait d, scale to a in d, wait d, scale to b in d].
  static void scaleUpDown(engine::Node* node, double duration, double scaleA, double scaleB);
  // A shake: [move by (dx, dy) in d, move back in d].
  static void shakeNode(engine::Node* node, double dx, double dy, double duration);
  // The same shake, exponentially eased in and out.
  static void shakeNodeEase(engine::Node* node, double dx, double dy, double duration);

 private:
  Music music_;
};

}  // namespace game
