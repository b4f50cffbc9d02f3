// What the hub scenes cost: building the main menu and the selection scene (what
// happens in the frame that starts their fade), and stepping the main menu while
// everything in it moves.
#include <benchmark/benchmark.h>

#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/scenes/GamePlaySceneSelection.hpp"
#include "game/scenes/MainMenu.hpp"

namespace {

void useGameAssets() {
  auto& files = engine::FileUtils::instance();
  files.reset();
  files.setAssetRoot(GLIMMORA_ASSET_DIR);
  for (const char* path : {"Armatures", "misc", "scenes", "sounds", "promotion"}) files.addSearchPath(path);
  engine::setLogQuiet(true);
}

template <engine::Ptr<engine::Scene> (*Create)()>
void BM_BuildScene(benchmark::State& state) {
  useGameAssets();
  benchmark::DoNotOptimize(Create());  // the first build parses the files; the rest reuse them
  for (auto _ : state) benchmark::DoNotOptimize(Create());
  engine::Director::instance().reset();
}
BENCHMARK(BM_BuildScene<&game::MainMenu::createScene>)->Name("BM_BuildMainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildScene<&game::GamePlaySceneSelection::createScene>)
    ->Name("BM_BuildSelection")
    ->Unit(benchmark::kMillisecond);

// A frame of the main menu 3 s after it came up: girls breathing and waving,
// title, buttons and particles all moving.
void BM_MainMenuFrame(benchmark::State& state) {
  useGameAssets();
  auto& director = engine::Director::instance();
  director.reset();
  director.runWithScene(game::MainMenu::createScene());
  for (int i = 0; i < 90; ++i) director.mainLoop();
  for (auto _ : state) director.mainLoop();
  director.reset();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
