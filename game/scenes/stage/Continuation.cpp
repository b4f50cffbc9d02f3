/*
 * Splits a step list at its first Wait: runSteps performs the leading steps itself and gives the
 * remainder to toAction, whose sequence the runner then plays.
 */
#include "game/scenes/stage/Continuation.hpp"

#include <vector>

namespace game {

engine::ActionPtr toAction(Steps steps, const StepPerformer &perform) {
  std::vector<engine::ActionPtr> actions;
  actions.reserve(steps.size());
  for (const Step &step : steps) {
    if (const Wait *wait = std::get_if<Wait>(&step)) {
      actions.push_back(engine::delay(wait->seconds));
    } else {
      // Captures copies, because the call-back runs after toAction has returned.
      actions.push_back(engine::call([perform, step] { perform(step); }));
    }
  }
  return engine::sequence(std::move(actions));
}

void runSteps(Steps steps, engine::Node &runner, const StepPerformer &perform, int tag) {
  std::size_t first = 0;
  while (first < steps.size() && !std::holds_alternative<Wait>(steps[first])) perform(steps[first++]);
  // A list without a Wait, such as kCheerSteps, ends here and starts no action.
  if (first == steps.size()) return;
  engine::Action *action = runner.runAction(toAction(steps.subspan(first), perform));
  if (action) action->setTag(tag);
}

}  // namespace game
