// What the hub scenes cost: building the main menu and the selection scene (what
// happens in the frame that starts their fade) beside decoding their pictures,
// and stepping the main menu while everything in it moves.
#include <benchmark/benchmark.h>

#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/scenes/MainMenu.hpp"
#include "scene_build.hpp"

namespace {

const bool kRegistered = bench::registerSceneBuild<&game::MainMenu::createScene>("MainMenu") &&
                         bench::registerSceneBuild<&game::GamePlaySceneSelection::createScene>("Selection");

// A frame of the main menu 3 s after it came up: girls breathing and waving,
// title, buttons and particles all moving.
void BM_MainMenuFrame(benchmark::State& state) {
  bench::useGameAssets();
  auto& director = engine::Director::instance();
  director.reset();
  director.runWithScene(game::MainMenu::createScene());
  for (int i = 0; i < 90; ++i) director.mainLoop();
  for (auto _ : state) director.mainLoop();
  director.reset();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
