// Building a scene beside decoding its pictures one after another on one
// thread, registered together so that one run shows both, and the first
// screenshot a headless run takes of it:
//   BM_Build<Name>, BM_Decode<Name>Pictures and BM_FirstScreenshot<Name>.
// A scene's construction empties the texture cache, so every build decodes
// its pictures again; the first build, which also parses the scene files, is
// left out of the timing. The decode reports its slowest picture, the least
// that a build decoding side by side can take.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "game/app/SearchPaths.hpp"

namespace bench {

// The game's assets, and a scratch writable directory, so that what a scene
// downloads or writes (the promotion pictures) stays out of the working tree.
inline void useGameAssets() {
  auto& files = engine::FileUtils::instance();
  files.reset();
  files.setAssetRoot(GLIMMORA_ASSET_DIR);
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "glimmora-bench";
  std::filesystem::create_directories(scratch);
  files.setWritablePath(scratch.string());
  game::addAssetSearchPaths();
  engine::setLogQuiet(true);
}

template <engine::Ptr<engine::Scene> (*Create)()>
void buildScene(benchmark::State& state) {
  useGameAssets();
  benchmark::DoNotOptimize(Create());
  for (auto _ : state) benchmark::DoNotOptimize(Create());
  engine::Director::instance().reset();
}

template <engine::Ptr<engine::Scene> (*Create)()>
void decodeScenePictures(benchmark::State& state) {
  useGameAssets();
  const engine::Ptr<engine::Scene> scene = Create();
  const std::vector<std::string> files = engine::TextureCache::instance().paths();
  double slowest = 0;
  for (const std::string& file : files) {
    const auto begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(engine::loadImage(file));
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  for (auto _ : state) {
    for (const std::string& file : files) benchmark::DoNotOptimize(engine::loadImage(file));
  }
  state.counters["pictures"] = double(files.size());
  state.counters["slowest_ms"] = slowest;
  engine::Director::instance().reset();
}

// A frame of the scene that create builds and the director runs, once warmup
// frames have passed: stepped and drawn headless at 960 x 640, with the quads
// of the last one drawn.
inline void timeSceneFrame(benchmark::State& state, engine::Ptr<engine::Scene> (*create)(), int warmup) {
  useGameAssets();
  auto& director = engine::Director::instance();
  director.reset();
  director.runWithScene(create());
  const auto renderer = engine::FrameRenderer::createSoftware(960, 640);
  for (int i = 0; i < warmup; ++i) director.mainLoop();
  for (auto _ : state) {
    director.mainLoop();
    renderer->drawFrame();
  }
  state.counters["quads"] = double(renderer->lastFrameStats().quads);
  director.reset();
}

// The first screenshot that a headless run takes of the scene, where every
// picture it shows is decoded: a fresh scene and renderer each time, the file
// written outside the timing.
template <engine::Ptr<engine::Scene> (*Create)()>
void firstScreenshot(benchmark::State& state) {
  useGameAssets();
  auto& cache = engine::TextureCache::instance();
  cache.setDecoding(engine::TextureCache::Decoding::WhenRead);
  auto& director = engine::Director::instance();
  for (auto _ : state) {
    state.PauseTiming();
    director.reset();
    director.runWithScene(Create());
    director.mainLoop();
    auto renderer = engine::FrameRenderer::createSoftware(960, 640);
    engine::captureScreen(nullptr, "first.png");
    state.ResumeTiming();
    renderer->drawFrame();
    state.PauseTiming();
    renderer->finishCaptures();
    renderer.reset();
    state.ResumeTiming();
  }
  director.reset();
  cache.setDecoding(engine::TextureCache::Decoding::Ahead);
}

template <engine::Ptr<engine::Scene> (*Create)()>
bool registerSceneBuild(const std::string& name) {
  benchmark::RegisterBenchmark(("BM_Build" + name).c_str(), buildScene<Create>)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("BM_Decode" + name + "Pictures").c_str(), decodeScenePictures<Create>)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("BM_FirstScreenshot" + name).c_str(), firstScreenshot<Create>)
      ->Unit(benchmark::kMillisecond);
  return true;
}

}  // namespace bench
