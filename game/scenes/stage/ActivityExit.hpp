#pragma once

#include "engine/scene/node.hpp"
#include <initializer_list>

#include "game/foundation/Music.hpp"
#include "game/foundation/loadAd.hpp"
#include "game/scenes/stage/StageDesk.hpp"

// Leaving an activity scene (home, next): nothing of the scene runs afterwards;
// and ending one with the level-complete popup.
namespace game {

// Stops the actions of node and of every node below it (timelines, tool moves,
// stage steps, popup polls).
void stopTreeActions(engine::Node &node);

// Closes the desk, removes every event listener, stops the actions of layer's
// whole tree and every sound effect, and plays the button click. The caller
// then runs the next scene; a closed desk tells it that a change has already
// started, so one touch starts at most one.
void leaveActivity(engine::Node &layer, Music &music, StageDesk &desk);

// The end of an activity that rewards its last stage: the desk closes (the
// popup takes every touch from here on), the reward sounds play, the
// level-complete popup of number comes up over layer (z order 20), the given
// buttons are scaled to nothing and the sound button hides.
void showLevelComplete(loadAd &layer, StageDesk &desk, int number, std::initializer_list<engine::Node *> buttons);

}  // namespace game
