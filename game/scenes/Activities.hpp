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

// The activity's scene, built; null when there is no row or the scene cannot
// be built (a scene file missing or broken, which the loader has logged). A
// scene leaves for an activity only once its scene is built, so that a broken
// one leaves the child where she was, with everything still answering; the
// scene that leaves keeps the new scene's listeners
// (EventDispatcher::removeAllEventListeners(next)).
engine::Ptr<engine::Scene> buildActivity(int number);

// Builds the activity's scene and, once it is built, removes every event
// listener but the new scene's and runs it with the 0.5 s fade. False, with the
// running scene left alone, when it cannot be built.
bool runActivity(int number);

}  // namespace game
