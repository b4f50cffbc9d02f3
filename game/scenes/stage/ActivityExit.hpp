#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/Music.hpp"
#include "game/scenes/stage/StageDesk.hpp"

// Leaving an activity scene (home, next): nothing of the scene runs afterwards.
namespace game {

// Stops the actions of node and of every node below it (timelines, tool moves,
// stage steps, popup polls).
void stopTreeActions(engine::Node &node);

// Closes the desk, removes every event listener, stops the actions of layer's
// whole tree and every sound effect, and plays the button click. The caller
// then runs the next scene; a closed desk tells it that a change has already
// started, so one touch starts at most one.
void leaveActivity(engine::Node &layer, Music &music, StageDesk &desk);

}  // namespace game
