#pragma once

#include <string_view>
#include <vector>

#include "engine/event/events.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/timeline/timeline.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/Photo.hpp"
#include "game/scenes/SceneFurniture.hpp"
#include "game/scenes/activity/ActivityDef.hpp"
#include "game/scenes/activity/IdleHint.hpp"
#include "game/scenes/stage/StageDesk.hpp"

namespace game {

// The shell every activity scene shares, built from its ActivityDef: the scene
// file, the home, next, sound and camera buttons, the more-apps button, the
// finger trail and the stage desk playing the def's rows. On entry it puts up
// the interstitial's loading screen, the big banner and the exit dialog; no
// touch counts until the big banner has been closed, while the gallery is
// open, or once the desk is closed (the activity ended or is being left).
//
// A touch goes to the shared buttons first (more games, home, next, camera),
// then to the activity's own handling (touchStage). Leaving (home, next) ends
// the touch handler, removes every listener, stops the actions of the whole
// tree and every sound, and closes the desk: nothing of the scene runs after.
//
// A derived scene gives its className(), builds its own nodes in build() (the
// table's starting state is set up right after) and answers the hooks below;
// it keeps "a popup is open" to this class and "a stage is finishing" to the
// desk.
class ActivityScene : public loadAd {
 public:
  explicit ActivityScene(const ActivityDef& def);

  // Builds the layer; world, when given, gets the screen border (and must
  // outlive the layer: the scene owns both).
  bool init(engine::PhysicsWorld& world) { return init(&world); }
  bool init() { return init(nullptr); }
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // The gate's waits for the big banner ("BigBannerCross") and the gallery
  // ("MoreAppClick"); see PopupGate.
  void loadBigBanner();
  void moreappCheck();

  const ActivityDef& activity() const { return def; }
  // The stage mechanism and its cast, for tests that check the rows against the scene.
  const StageDesk& stageDesk() const { return desk; }

 protected:
  // The scene's own nodes, below root (the scene file's root, never null); false fails init.
  virtual bool build(engine::Node* root) = 0;
  // Runs once the big banner has closed, after the def's introduction if it starts then.
  virtual void bigBannerClosed() {}
  // Runs once the entering transition has finished, after the def's introduction if it starts then.
  virtual void entered() {}
  // Whether the scene takes a touch now, besides the shared gate.
  virtual bool takesTouches() const { return true; }
  // A touch that no shared button took, at point in the layer's space: whether
  // the scene claims it. By default the desk picks.
  virtual bool touchStage(const engine::Touch& touch, engine::Vec2 point);
  virtual void moveStage(const engine::Touch& touch, engine::Vec2 point) { desk.drag(touch, point); }
  // What the idle hint shows now: by default the offered stage's tool, while
  // touches count and no tool is held.
  virtual HintTarget hintTarget() const;
  virtual void endStage(const engine::Touch& touch) { desk.release(touch); }
  // The rows' scene-specific steps.
  virtual void performCue(const Cue&) {}
  // What the camera leaves out of the photo besides the shared buttons; each
  // comes back as it was. beforePhoto runs first.
  virtual std::vector<engine::Node*> photoHidden() { return {}; }
  virtual void beforePhoto() {}

  // The end that rewards the last stage: the desk closes, the reward sounds
  // play, the level-complete popup of this activity comes up (z order 20),
  // home and next shrink to nothing and the sound button hides.
  void showLevelComplete();
  // The node at path ("a/b/c", each a direct child of the one before) below
  // from; null, with one log line, when a link is missing.
  engine::Node* part(engine::Node* from, std::string_view path) const;

  const ActivityDef& def;
  StageDesk desk;
  IdleHint hint;
  // Owned by the layer's node tree; timelines by the nodes they run on.
  engine::Weak<engine::Node> sceneRoot;
  engine::Weak<engine::Timeline> sceneTimeline;
  engine::Weak<engine::Sprite> homeButton, nextButton, cameraButton;
  engine::Weak<engine::Node> moreGamesButton;
  engine::Weak<engine::ParticleSystem> fingerTrail;

 private:
  bool init(engine::PhysicsWorld* world);
  void addButtons();
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  void openMoreGames();
  void goHome();
  // Leaves for the next activity; false, with the scene going on, when it is
  // not there or its scene cannot be built.
  bool goNext();
  void takePhoto();
  // The one way out: after it nothing of the scene runs; next, if given, is
  // the scene built to come and keeps its listeners.
  void leave(const engine::Node* next = nullptr);
  void stopTrail();

  PopupGate popups;
};

}  // namespace game
