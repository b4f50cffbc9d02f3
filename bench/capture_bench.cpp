// What a photo costs the frame that takes it: a main-menu frame (step and draw,
// headless at 960 x 640) with a screenshot against the same frame without.
// The picture is written between timed frames, so each timed frame starts with
// no write in progress.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/files/file_utils.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/scene/director.hpp"
#include "game/scenes/MainMenu.hpp"
#include "scene_build.hpp"

namespace {

void menuFrames(benchmark::State& state, bool screenshot) {
  bench::useGameAssets();
  const auto dir = std::filesystem::temp_directory_path() / "glimmora-capture-bench";
  std::filesystem::create_directories(dir);
  engine::FileUtils::instance().setWritablePath(dir.string());
  auto& director = engine::Director::instance();
  director.reset();
  director.runWithScene(game::MainMenu::createScene());
  const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
  for (int i = 0; i < 90; ++i) director.mainLoop();
  renderer->drawFrame();
  for (auto _ : state) {
    if (screenshot) engine::captureScreen(nullptr, "bench.png");
    director.mainLoop();
    renderer->drawFrame();
    state.PauseTiming();
    renderer->finishCaptures();
    state.ResumeTiming();
  }
  director.reset();
  std::filesystem::remove_all(dir);
}

void BM_MenuFrame(benchmark::State& state) { menuFrames(state, false); }
void BM_MenuFrameWithScreenshot(benchmark::State& state) { menuFrames(state, true); }
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrameWithScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
