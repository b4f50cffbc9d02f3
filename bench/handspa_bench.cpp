// What the hand spa costs: building it (two large scene files, the salon and
// the close-up, and the girls' rigs) beside decoding its pictures, and a frame
// of the salon once its introduction has played (both girls breathing, the
// clouds, the wax brush pulsing), stepped and drawn headless at 960 x 640.
#include <benchmark/benchmark.h>

#include "engine/render/frame_renderer.hpp"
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
  const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
  // The big banner sets its key false when it comes up; the scene's poll finds it closed.
  for (int i = 0; i < 360; ++i) {
    if (!game::read(game::keys::BigBannerCross)) game::write(game::keys::BigBannerCross, true);
    director.mainLoop();
  }
  for (auto _ : state) {
    director.mainLoop();
    renderer->drawFrame();
  }
  director.reset();
}
BENCHMARK(BM_HandSpaFrame)->Unit(benchmark::kMillisecond);

}  // namespace
