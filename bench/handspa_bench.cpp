// What the hand spa costs: building it (two large scene files, the salon and
// the close-up, and the girls' rigs) beside decoding its pictures, and a frame
// of the salon once its introduction has played: both girls breathing, the
// clouds, the tools coming in, the wax brush pulsing.
#include <benchmark/benchmark.h>

#include "engine/scene/director.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/handspa/GamePlaySceneHandSpa.hpp"
#include "scene_build.hpp"

namespace {

const bool kRegistered = bench::registerSceneBuild<&game::GamePlaySceneHandSpa::createScene>("HandSpa");

void BM_HandSpaFrame(benchmark::State& state) {
  bench::useGameAssets();
  auto& director = engine::Director::instance();
  director.reset();
  director.runWithScene(game::GamePlaySceneHandSpa::createScene());
  for (int i = 0; i < 360; ++i) {
    if (!game::read(game::keys::BigBannerCross)) game::write(game::keys::BigBannerCross, true);
    director.mainLoop();
  }
  for (auto _ : state) director.mainLoop();
  director.reset();
}
BENCHMARK(BM_HandSpaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
