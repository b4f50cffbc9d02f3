#pragma once

#include <span>

#include "engine/scene/scene.hpp"

namespace game {

// An activity by its number: 1 face spa, 2 hand spa, 3 make-up, 4 and 5 dress-up.
// The selection cards, the level-complete popup and the activities' next
// buttons find their scenes here.
struct Activity {
  int number = 0;
  engine::Ptr<engine::Scene> (*createScene)() = nullptr;
  // The activity its next buttons lead to, in the game's own rows.
  int next = 0;
};

// The game's own rows, one per activity scene, in Activities.cpp.
std::span<const Activity> gameActivities();

// Replaces the rows that lookups read until it is called again; an empty span
// brings back the game's own. For tests that stand in for activities; rows must
// outlive their use.
void useActivities(std::span<const Activity> rows);

// The row of that number, or null after logging that the activity is not available.
const Activity* findActivity(int number);

// The number of the activity that follows number in the game's order (the
// next buttons of the activities and of the level-complete popup); 0 after
// the last. Stand-in rows do not change the order.
int nextActivity(int number);

// Runs the activity's scene with the 0.5 s fade. Without a row it leaves the
// running scene alone and returns false.
bool runActivity(int number);

}  // namespace game
