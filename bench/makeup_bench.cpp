// What the make-up scene costs: building it (its scene files, both girls, the
// tools and the grid's 96 thumbnails) beside decoding its pictures alone, and
// one frame once girl 1 and her panel are on stage, stepped and drawn headless
// at 960 x 640.
#include <benchmark/benchmark.h>

#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"
#include "scene_build.hpp"

namespace {

const bool kRegistered = bench::registerSceneBuild<&game::GamePlaySceneMakeUp::createScene>("MakeUp");

// 4 s in: the clouds drift, the panel's buttons nod, the girls breathe.
void BM_MakeUpFrame(benchmark::State& state) {
  bench::timeSceneFrame(state, &game::GamePlaySceneMakeUp::createScene, 120);
}
BENCHMARK(BM_MakeUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
