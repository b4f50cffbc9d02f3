// What the make-up scene costs: building it (its scene files, both girls, the
// tools and the grid's 96 thumbnails) beside decoding its pictures alone, and
// one frame once girl 1 and her panel are on stage, stepped and drawn headless
// at 960 x 640.
#include <benchmark/benchmark.h>

#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"
#include "scene_build.hpp"

namespace {

const bool kRegistered = bench::registerSceneBuild<&game::GamePlaySceneMakeUp::createScene>("MakeUp");

// 4 s in: the clouds drift, the panel's buttons nod, the girls breathe.
void BM_MakeUpFrame(benchmark::State& state) {
  bench::useGameAssets();
  auto& director = engine::Director::instance();
  director.reset();
  const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
  director.runWithScene(game::GamePlaySceneMakeUp::createScene());
  for (int i = 0; i < 120; ++i) director.mainLoop();
  for (auto _ : state) {
    director.mainLoop();
    renderer->drawFrame();
  }
  state.counters["quads"] = double(renderer->lastFrameStats().quads);
  director.reset();
}
BENCHMARK(BM_MakeUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
