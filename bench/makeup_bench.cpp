// What the make-up scene costs: building it (its scene files, both girls, the
// tools and the grid's 96 thumbnails, every picture decoded afresh because the
// scene empties the texture cache first), beside decoding the same pictures
// alone; and one frame once the girl is on stage, stepped and drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/nodes/sprite.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/director.hpp"
#include "game/scenes/makeup/GamePlaySceneMakeUp.hpp"

namespace {

void useGameAssets() {
  auto& files = engine::FileUtils::instance();
  files.reset();
  files.setAssetRoot(GLIMMORA_ASSET_DIR);
  for (const char* path : {"Armatures", "misc", "scenes", "sounds", "promotion"}) files.addSearchPath(path);
  // The scene's big banner downloads the promoted pictures there.
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "glimmora-bench";
  std::filesystem::create_directories(scratch);
  files.setWritablePath(scratch.string());
  engine::setLogQuiet(true);
}

void collectPictures(const engine::Node& node, std::set<std::string>& files) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && !sprite->imageName().empty()) {
    files.insert(engine::FileUtils::instance().fullPathFor(sprite->imageName()));
  }
  for (const engine::Ptr<engine::Node>& child : node.children()) collectPictures(*child, files);
}

void BM_BuildMakeUp(benchmark::State& state) {
  useGameAssets();
  benchmark::DoNotOptimize(game::GamePlaySceneMakeUp::createScene());  // parses the scene files once
  for (auto _ : state) benchmark::DoNotOptimize(game::GamePlaySceneMakeUp::createScene());
  engine::Director::instance().reset();
}
BENCHMARK(BM_BuildMakeUp)->Unit(benchmark::kMillisecond);

// The pictures that one build loads, each decoded from its PNG.
void BM_DecodeMakeUpPictures(benchmark::State& state) {
  useGameAssets();
  std::set<std::string> files;
  collectPictures(*game::GamePlaySceneMakeUp::createScene(), files);
  for (auto _ : state) {
    for (const std::string& file : files) benchmark::DoNotOptimize(engine::loadImage(file));
  }
  state.counters["pictures"] = double(files.size());
  engine::Director::instance().reset();
}
BENCHMARK(BM_DecodeMakeUpPictures)->Unit(benchmark::kMillisecond);

// 4 s in: girl 1 and her panel are on stage, clouds drift, the panel's buttons
// nod; the frame is stepped and drawn by the software renderer at 960 x 640.
void BM_MakeUpFrame(benchmark::State& state) {
  useGameAssets();
  auto& director = engine::Director::instance();
  director.reset();
  std::unique_ptr<engine::FrameRenderer> renderer = engine::FrameRenderer::createSoftware(960, 640);
  director.runWithScene(game::GamePlaySceneMakeUp::createScene());
  for (int i = 0; i < 120; ++i) director.mainLoop();
  for (auto _ : state) {
    director.mainLoop();
    renderer->drawFrame();
  }
  state.counters["quads"] = double(renderer->lastFrameStats().quads);
  renderer.reset();
  director.reset();
}
BENCHMARK(BM_MakeUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
