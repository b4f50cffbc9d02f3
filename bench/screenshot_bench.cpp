// What writing a screenshot costs against a plain level-6 deflate of the same
// pixels: thirty headless frames of the main menu, one after another.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <vector>

#include "engine/files/file_utils.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/director.hpp"
#include "game/scenes/MainMenu.hpp"
#include "scene_build.hpp"

namespace {

constexpr int kShots = 30;

// Thirty frames of the menu as it plays, as a run's screenshots would take them.
const std::vector<engine::Image>& menuShots() {
  static const std::vector<engine::Image> shots = [] {
    bench::useGameAssets();
    const std::string dir = engine::FileUtils::instance().writablePath();
    auto& director = engine::Director::instance();
    director.reset();
    director.runWithScene(game::MainMenu::createScene());
    const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
    std::vector<engine::Image> frames;
    for (int i = 0; i < kShots; ++i) {
      for (int step = 0; step < 3; ++step) director.mainLoop();
      engine::captureScreen(nullptr, "shot.png");
      renderer->drawFrame();
      renderer->finishCaptures();
      if (auto frame = engine::loadImage(dir + "/shot.png")) frames.push_back(std::move(*frame));
    }
    director.reset();
    return frames;
  }();
  return shots;
}

// Arg 0: the small files that photos and saved pictures get (libpng's defaults,
// as SDL_image wrote every screenshot before); 1: the quick ones of screenshots.
void BM_WriteThirtyScreenshots(benchmark::State& state) {
  const auto speed = state.range(0) ? engine::PngSpeed::Fast : engine::PngSpeed::Small;
  const auto& shots = menuShots();
  const std::string path = (std::filesystem::temp_directory_path() / "glimmora-bench-shot.png").string();
  for (auto _ : state) {
    for (const engine::Image& shot : shots) engine::savePng(shot, path, nullptr, speed);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteThirtyScreenshots)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DeflateThirtyFrames(benchmark::State& state) {
  const auto& shots = menuShots();
  std::vector<Bytef> out;
  for (auto _ : state) {
    for (const engine::Image& shot : shots) {
      uLongf size = compressBound(uLong(shot.rgba.size()));
      out.resize(size);
      compress2(out.data(), &size, shot.rgba.data(), uLong(shot.rgba.size()), 6);
      benchmark::DoNotOptimize(out.data());
    }
  }
}
BENCHMARK(BM_DeflateThirtyFrames)->Unit(benchmark::kMillisecond);

}  // namespace
