/*
 * Maps activity numbers to scene builders and starts the scenes. A start goes from runActivity()
 * through buildActivity() to findActivity(), and a failure at any stage comes back as null or
 * false before the running scene is touched. Lookups read the replacement rows when there are
 * some, while the order of play is always taken from the game's own table.
 */
#include "game/scenes/Activities.hpp"

#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/scene/director.hpp"
#include "game/foundation/Animations.hpp"
#include "game/scenes/dressup/GamePlaySceneDressUp.hpp"
#include "game/scenes/handspa/GamePlaySceneHandSpa.hpp"
#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"
#include "game/scenes/spa/GamePlaySceneSpa.hpp"

namespace game {
namespace {

// Each activity scene adds its row here, as {number, &Scene::createScene,
// next}; the dress-up answers to both 4 and 5, and its (hidden) next plays it
// again.
const std::vector<Activity> kGameActivities = {
    {1, &GamePlaySceneSpa::createScene, 2},
    {2, &GamePlaySceneHandSpa::createScene, 3},
    {3, &GamePlaySceneMakeUp::createScene, 4},
    {4, &GamePlaySceneDressUp::createScene, 4},
    {5, &GamePlaySceneDressUp::createScene, 5},
};

// Holds a view, not a copy. Empty means that the game's own rows are in use.
std::span<const Activity> replacement;

}  // namespace

std::span<const Activity> gameActivities() { return kGameActivities; }

void useActivities(std::span<const Activity> rows) { replacement = rows; }

const Activity* findActivity(int number) {
  const std::span<const Activity> rows = replacement.empty() ? gameActivities() : replacement;
  for (const Activity& row : rows) {
    if (row.number == number) return &row;
  }
  engine::logInfo("activities", "activity " + std::to_string(number) + " is not available");
  return nullptr;
}

int nextActivity(int number) {
  for (const Activity& row : gameActivities()) {
    if (row.number == number) return row.next;
  }
  // Reached only for a number without a row, such as 6. Within the table, 3 leads to 4, while 4
  // and 5 lead back to themselves.
  return 0;
}

engine::Ptr<engine::Scene> buildActivity(int number) {
  const Activity* activity = findActivity(number);
  engine::Ptr<engine::Scene> scene = activity ? activity->createScene() : nullptr;
  // Logged only when a row was found, as findActivity() has already logged a missing one.
  if (activity && !scene) engine::logInfo("activities", "activity " + std::to_string(number) + " could not be built");
  return scene;
}

bool runActivity(int number) {
  engine::Ptr<engine::Scene> scene = buildActivity(number);
  if (!scene) return false;
  // Needs the finished scene, whose listeners are to survive, and must precede the move below,
  // which empties the pointer.
  engine::Director::instance().eventDispatcher().removeAllEventListeners(scene.get());
  Animations::runScene(std::move(scene));
  return true;
}

}  // namespace game
