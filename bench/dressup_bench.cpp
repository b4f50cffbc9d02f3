// What the dress-up costs: building the scene with its 96 thumbnails (the frame
// that starts its fade) beside decoding its pictures alone, and a frame of it,
// stepped and drawn headless at 960 x 640.
#include <benchmark/benchmark.h>

#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/dressup/GamePlaySceneDressUp.hpp"
#include "scene_build.hpp"

namespace {

const bool kRegistered = bench::registerSceneBuild<&game::GamePlaySceneDressUp::createScene>("DressUp");

// A frame 6.7 s in: the interstitial screen gone, the big banner's key closed,
// the buttons in and blinking, the girl breathing and the clouds drifting.
void BM_DressUpFrame(benchmark::State& state) {
  bench::timeSceneFrame(
      state,
      [] {
        game::write(game::keys::BigBannerCross, true);
        return game::GamePlaySceneDressUp::createScene();
      },
      200);
}
BENCHMARK(BM_DressUpFrame)->Unit(benchmark::kMillisecond);

}  // namespace
