#pragma once

#include <functional>
#include <string>

#include "engine/nodes/particle_system.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/promotion/exitMenu.hpp"

// The furniture that the selection scene and the activities share, created
// when the scene is entered; each is owned by the layer it is added to.
namespace game {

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

// What an activity puts up as it is entered: the interstitial's loading screen,
// the big banner (z order 4), then loadBigBanner, the scene's wait for the
// banner to close, and the exit dialog.
void putUpEntryPopups(loadAd& layer, const std::function<void()>& loadBigBanner);

// Opens the more-apps gallery over layer (z order 5): stops the sounds, clicks,
// writes "MoreAppClick" false and asks the host side to hide its banner; poll
// starts the scene's wait for the gallery to close, before the gallery is made.
void openMoreApps(loadAd& layer, const std::function<void()>& poll);

}  // namespace game
