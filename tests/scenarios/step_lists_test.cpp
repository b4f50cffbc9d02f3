// Every step list of the scenes that have no stage desk (the menu's, the
// selection's) names timelines and animations of the built scene, as the
// activities' tables are checked in the shared activity suite; and a loop
// plays on.
#include <string>
#include <vector>

#include "engine/scene/director.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/scenes/MainMenu.hpp"
#include "game/scenes/MainMenuSteps.hpp"
#include "game/scenes/SelectionSteps.hpp"
#include "game/scenes/stage/StageChecks.hpp"
#include "in_process.hpp"
#include "script_lines.hpp"

namespace {

using namespace scenes;

template <class Layer>
const Layer* runningLayer() {
  engine::Scene* running = engine::Director::instance().runningScene();
  if (!running || running->children().empty()) return nullptr;
  return dynamic_cast<const Layer*>(running->children().front().get());
}

class StepLists : public InProcessGame {};

TEST_F(StepLists, TheMenusListsNameItsTimelinesAndTheGirlsWaveEveryRound) {
  if (!haveAssets()) GTEST_SKIP() << "no generated assets";
  const scenario::Trace trace = play({.firstScene = &game::MainMenu::createScene, .seconds = 16});
  const game::MainMenu* menu = runningLayer<game::MainMenu>();
  ASSERT_TRUE(menu);
  std::vector<std::string> missing = game::missingInCast(game::menu::kIntroduction, menu->stepCast());
  for (std::string& problem : game::missingInCast(game::menu::kGirlWaves, menu->stepCast())) missing.push_back(problem);
  EXPECT_EQ(missing, std::vector<std::string>{});
  // Both girls, at 1 s, 7.5 s and 14 s after the loop started.
  const std::vector<double> waves = timesOf(trace, "anim", "name", "ani1");
  ASSERT_EQ(waves.size(), 6u) << trace.dump();
  EXPECT_NEAR(waves[2] - waves[0], 6.5, 0.04);
  EXPECT_NEAR(waves[4] - waves[2], 6.5, 0.04);
}

TEST_F(StepLists, TheSelectionsIntroductionNamesItsTimelines) {
  if (!haveAssets()) GTEST_SKIP() << "no generated assets";
  play({.firstScene = &game::GamePlaySceneSelection::createScene, .seconds = 0.5});
  const game::GamePlaySceneSelection* selection = runningLayer<game::GamePlaySceneSelection>();
  ASSERT_TRUE(selection);
  EXPECT_EQ(game::missingInCast(game::selection::kIntroduction, selection->stepCast()), std::vector<std::string>{});
}

}  // namespace
