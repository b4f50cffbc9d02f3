#pragma once

#include <functional>

#include "engine/action/actions.hpp"
#include "engine/scene/node.hpp"
#include "game/scenes/stage/StageSteps.hpp"

// Turns a list of steps into one action sequence: each Wait becomes a delay and
// every other step a call-back that hands a copy of the step to perform, so
// the list keeps its timing exactly (waits add up on the fixed frame step).
namespace game {

using StepPerformer = std::function<void(const Step &)>;

engine::ActionPtr toAction(Steps steps, const StepPerformer &perform);

// Performs the steps before the first Wait at once, in the calling frame, and
// runs the rest as one action on runner with the given tag, so that the steps
// stop with runner's actions.
void runSteps(Steps steps, engine::Node &runner, const StepPerformer &perform, int tag);

}  // namespace game
