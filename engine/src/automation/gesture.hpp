#pragma once

#include <vector>

#include "engine/automation/script.hpp"

namespace engine {

// One touch event of a gesture; a gesture plays one step a frame.
struct TouchStep {
  enum class Phase { Down, Move, Up } phase;
  Vec2 point;
};

// A tap whose target is already a point.
std::vector<TouchStep> tapSteps(Vec2 point);
std::vector<TouchStep> dragSteps(const DragAction& drag);
std::vector<TouchStep> rubSteps(const RubAction& rub);

}  // namespace engine
