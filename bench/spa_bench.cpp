// What the face spa costs: building the scene (its three scene files, both
// girls' rigs and timelines) beside decoding its pictures alone, and a frame
// mid-treatment, stepped and drawn headless at 960 x 640.
#include <benchmark/benchmark.h>

#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/spa/GamePlaySceneSpa.hpp"
#include "scene_build.hpp"

namespace {

const bool kRegistered = bench::registerSceneBuild<&game::GamePlaySceneSpa::createScene>("Spa");

// 6.7 s in: the interstitial screen gone and the big banner's key closed, the
// first girl breathing under half her foam with the bubbles rising, the brush
// pulsing on the tray.
void BM_SpaFrame(benchmark::State& state) {
  bench::useGameAssets();
  auto& director = engine::Director::instance();
  director.reset();
  game::write(game::keys::BigBannerCross, true);
  const engine::Ptr<engine::Scene> scene = game::GamePlaySceneSpa::createScene();
  director.runWithScene(scene);
  const auto* spa = dynamic_cast<const game::GamePlaySceneSpa*>(scene->children().front().get());
  spa->stageDesk().cast().node("firstGirlParts[0]")->setOpacity(128);
  spa->stageDesk().cast().node("faceBubble")->setVisible(true);
  const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
  for (int i = 0; i < 200; ++i) director.mainLoop();
  for (auto _ : state) {
    director.mainLoop();
    renderer->drawFrame();
  }
  state.counters["quads"] = double(renderer->lastFrameStats().quads);
  director.reset();
}
BENCHMARK(BM_SpaFrame)->Unit(benchmark::kMillisecond);

}  // namespace
