#pragma once

#include <functional>
#include <string>

#include "engine/nodes/particle_system.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/promotion/exitMenu.hpp"

// The furniture that the main menu, the selection scene and the activities
// share, created when the scene is entered; each is owned by the layer it is
// added to. And how they wait for the popups that cover them.
namespace game {

// How a scene waits for a popup that covers it: the popup writes its key true
// when it closes, and the scene reads it now and then every 2 s until it does;
// then closed runs. The waits are actions of node, so they stop with its actions.
void pollUntil(engine::Node& node, const BoolKey& key, std::function<void()> closed);

// Whether a popup that the scene put up covers it (the big banner on entry, the
// more-apps gallery); while it does, the scene takes no touch. Kept apart from
// anything the scene's own play holds back.
class PopupGate {
 public:
  bool isOpen() const { return open_; }
  // Shut until key reads true, polled on layer, which owns the gate; then closed runs.
  void waitFor(engine::Node& layer, const BoolKey& key, std::function<void()> closed = {});

 private:
  bool open_ = false;
};

// A particle system loaded from file, named name, at the centre at z order z,
// not emitting until something restarts it.
engine::ParticleSystem* addParticles(engine::Node& layer, const char* file, std::string name, int z);

// The finger trail "particles/moveParticle.plist", named moveParticle, at the
// centre at z order 6 and not emitting until a touch restarts it.
engine::ParticleSystem* addFingerTrail(engine::Node& layer);

// The exit dialog, named exitDialog, at global z order 10 and local z order 30;
// null when it cannot be built.
exitMenu* addExitDialog(loadAd& layer);

// Opens the touch gate again after something the scene did with it shut, unless
// the exit panel of layer's exit dialog is up: the panel keeps the gate shut
// until it closes.
void reopenSceneTouch(loadAd& layer);

// What the selection scene and an activity put up as they are entered: the
// interstitial's loading screen and the big banner (z order 4) where the host
// flow shows them, then loadBigBanner, the scene's wait for the banner to
// close (at once without one), and the exit dialog.
void putUpEntryPopups(loadAd& layer, const std::function<void()>& loadBigBanner);

// Ends everything layer does ahead of a scene change: every event listener but
// those of next (the scene built to come, if any) goes, the actions of layer's
// whole tree stop (timelines, moves, steps, popup polls), every sound effect
// stops and the button click plays. The caller then runs the next scene.
void leaveScene(loadAd& layer, const engine::Node* next);

// A more-games button of a scene file, hidden (and so never hit) unless the
// promotion shows; returns button.
engine::Node* keepMoreGamesButton(engine::Node* button);

// Opens the more-apps gallery over layer (z order 5): stops the sounds, clicks,
// writes "MoreAppClick" false and asks the host side to hide its banner; poll
// starts the scene's wait for the gallery to close, before the gallery is made.
void openMoreApps(loadAd& layer, const std::function<void()>& poll);

}  // namespace game
