#pragma once

#include <vector>

#include "engine/automation/script.hpp"

namespace engine {

// One touch event of a gesture; a gesture plays one step a frame.
struct TouchStep {
  enum class Phase { Down, Move, Up } phase;
  Vec2 point;
};

// The steps of each gesture once its names are resolved to points (see script.hpp).
std::vector<TouchStep> tapSteps(Vec2 point);
std::vector<TouchStep> dragSteps(const std::vector<Vec2>& path, int moves, bool release);
std::vector<TouchStep> rubSteps(Vec2 from, Vec2 on, int moves);

}  // namespace engine
